#pragma once

#include <string>

#include "common/AdvertisementStatus.h"
#include "engine/tasks/Task.h"

namespace clamber {

// Rewarded video ads: the player watches one to save at a checkpoint or to get a booster.
class IAdvertisementService {
public:
    virtual ~IAdvertisementService() = default;

    // Starts the ad mediation; completes once it has been asked to start, without waiting for it.
    virtual engine::Task<> InitializeAsync() = 0;
    // Shows one rewarded video. `tag` names the placement ("save", "reward") and is not passed on. Callers show one
    // rewarded video at a time.
    virtual engine::Task<AdvertisementStatus> ShowRewardedAsync(std::string tag) = 0;
};

}  // namespace clamber
