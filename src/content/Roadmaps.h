#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clamber {

// The roadmaps by name. Their levels are found in the content catalogue under these names.
class Roadmaps {
public:
    static constexpr std::string_view kJungle = "Jungle";
    static constexpr std::string_view kSnow = "Snow";
    // The bonus levels offered after a run of wins; not a roadmap the player walks.
    static constexpr std::string_view kMoneyLevel = "MoneyLevel";

    // The roadmaps the player walks, in order: "Jungle", then "Snow".
    static const std::vector<std::string>& All();
    // Every roadmap whose levels the content loader looks for, in order: "Jungle", "Snow", "MoneyLevel".
    static const std::vector<std::string>& WithLevels();
};

}  // namespace clamber
