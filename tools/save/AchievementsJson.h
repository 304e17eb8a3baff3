#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "meta/AchievementsProgressData.h"

namespace clamber {

// Achievement progress (the one save in the compact layout) as JSON: {"Achievements": [{"Id": "…", "Progress": N}]},
// null for no list or no id. A stream holding no object at all is null.
nlohmann::ordered_json AchievementsToJson(const std::optional<AchievementsProgressData>& data);

// The reverse. Fields left out keep their defaults; an unknown field or a value of the wrong kind throws
// engine::GameError naming it.
std::optional<AchievementsProgressData> AchievementsFromJson(const nlohmann::ordered_json& json);

}  // namespace clamber
