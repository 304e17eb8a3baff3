#pragma once

#include <cstdint>
#include <span>

#include "engine/data/EnumNames.h"

namespace clamber {

// The timed effects boosters and pickups give the character. The numbers are stored in saves and level data.
enum class ECharacterEffectType : int32_t {
    X3Jump = 0,
    HighJump = 1,
    SpeedUp = 2,
    Magnet = 3,
    Slow = 4,
    ShortJump = 5,
    Coin2X = 6,
    Shield = 7,
};

inline std::span<const engine::EnumName> EnumNames(ECharacterEffectType) {
    static constexpr engine::EnumName names[] = {
        {"X3Jump", 0}, {"HighJump", 1},  {"SpeedUp", 2}, {"Magnet", 3},
        {"Slow", 4},   {"ShortJump", 5}, {"Coin2X", 6},  {"Shield", 7},
    };
    return names;
}

}  // namespace clamber
