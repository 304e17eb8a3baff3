#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meta/IAchievement.h"

namespace clamber {

// The achievements and what advances them. Stars and completed levels are read from the level ratings as they
// change; the game's flow reports the rest.
class IAchievementsService {
public:
    virtual ~IAchievementsService() = default;

    // In the order of their definitions.
    virtual const std::vector<IAchievement*>& Achievements() = 0;

    // A won run of a level of `roadmap` (replays too).
    virtual void NotifyLevelWon(const std::string& roadmap) = 0;
    // Coins picked up in one level run; a negative number throws "Value < 0".
    virtual void NotifyCoinsCollected(int32_t coins) = 0;
    // How many skins the player owns now.
    virtual void NotifySkinsOwned(int32_t count) = 0;
};

}  // namespace clamber
