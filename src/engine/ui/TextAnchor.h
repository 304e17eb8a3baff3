#pragma once

#include <span>

#include "engine/data/EnumNames.h"

namespace engine {

// Where content sits inside a larger rectangle, rows from the top.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

inline std::span<const EnumName> EnumNames(TextAnchor) {
    static constexpr EnumName names[] = {{"UpperLeft", 0},  {"UpperCenter", 1},  {"UpperRight", 2},
                                         {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5},
                                         {"LowerLeft", 6},  {"LowerCenter", 7},  {"LowerRight", 8}};
    return names;
}

// 0 at the left, 0.5 centred, 1 at the right.
inline float HorizontalFraction(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
// 0 at the top, 0.5 centred, 1 at the bottom: layout groups measure rows from the top.
inline float VerticalFractionFromTop(TextAnchor anchor) {
    return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

}  // namespace engine
