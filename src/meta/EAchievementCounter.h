#pragma once

#include <cstdint>
#include <span>

#include "engine/data/EnumNames.h"

namespace clamber {

// What an achievement counts.
enum class EAchievementCounter : int32_t {
    // Not chosen: a definition must name one of the others.
    None = -1,
    Wins = 0,    // won level runs, replays included
    Stars = 1,   // the stars held
    Coins = 2,   // coins picked up in levels, over every run
    Skins = 3,   // skins owned
    Levels = 4,  // levels completed, each once
};

// None is left out: a file can't choose it.
inline std::span<const engine::EnumName> EnumNames(EAchievementCounter) {
    static constexpr engine::EnumName names[] = {
        {"Wins", 0}, {"Stars", 1}, {"Coins", 2}, {"Skins", 3}, {"Levels", 4},
    };
    return names;
}

}  // namespace clamber
