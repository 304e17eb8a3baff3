#pragma once

#include <span>

#include "engine/data/EnumNames.h"

namespace clamber {

// How the player moves on a surface, by the surface's angle (the mapping belongs to the player's parameters).
enum class SurfaceMovementType { Climb = 0, Walk = 1, Slide = 2, Fall = 3 };

inline std::span<const engine::EnumName> EnumNames(SurfaceMovementType) {
    static constexpr engine::EnumName names[] = {{"Climb", 0}, {"Walk", 1}, {"Slide", 2}, {"Fall", 3}};
    return names;
}

}  // namespace clamber
