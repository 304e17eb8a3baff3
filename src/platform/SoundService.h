#pragma once

#include "platform/ISoundService.h"

namespace clamber {

// Switches the audio system's global volume between 0 and 1. Without an audio system there is nothing to switch.
class SoundService final : public ISoundService {
public:
    void SoundOff() override;
    void SoundOn() override;
};

}  // namespace clamber
