#pragma once

#include <cstdint>

namespace clamber {

// The outcome of one rewarded ad.
enum class AdvertisementStatus : int32_t {
    NotLoaded = 0,  // no rewarded video was ready; nothing was shown
    Completed = 1,  // the video played to its reward
    Failed = 2,     // showing or loading failed, or the player closed the video before its reward
};

}  // namespace clamber
