#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace clamber {

// One achievement's progress (a value type).
struct AchievementData {
    std::optional<std::string> Id;
    int32_t Progress = 0;

    bool operator==(const AchievementData&) const = default;
};

}  // namespace clamber
