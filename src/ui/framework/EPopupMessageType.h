/*
 * Pairs each popup message colour with its name for data binding. The numbers in the name table
 * must match the enum's, as with Blue and 2.
 */
#pragma once

#include <span>

#include "engine/data/EnumNames.h"

namespace clamber {

enum class EPopupMessageType { Grey = 0, Red = 1, Blue = 2, Green = 3 };
inline std::span<const engine::EnumName> EnumNames(EPopupMessageType) {
    static constexpr engine::EnumName names[] = {{"Grey", 0}, {"Red", 1}, {"Blue", 2}, {"Green", 3}};
    return names;
}

}  // namespace clamber
