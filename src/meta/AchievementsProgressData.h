#pragma once

#include <optional>
#include <vector>

#include "meta/AchievementData.h"

namespace clamber {

// Progress of every achievement. The list is created empty; a stream may also hold no list at all.
struct AchievementsProgressData {
    std::optional<std::vector<AchievementData>> Achievements = std::vector<AchievementData>{};

    bool operator==(const AchievementsProgressData&) const = default;
};

}  // namespace clamber
