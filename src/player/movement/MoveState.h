/*
 * Defines the movement states and the table that names them for the engine's data code.
 */
#pragma once

#include <span>

#include "engine/data/EnumNames.h"

namespace clamber {

enum class MoveState { OnGround = 0, Falling = 1, MovingToContact = 2 };

inline std::span<const engine::EnumName> EnumNames(MoveState) {
    // Static storage keeps the returned span valid; the numbers must match the enumerators.
    static constexpr engine::EnumName names[] = {{"OnGround", 0}, {"Falling", 1}, {"MovingToContact", 2}};
    return names;
}

}  // namespace clamber
