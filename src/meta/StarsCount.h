#pragma once

#include <cstdint>
#include <string_view>

namespace clamber {

// A level's rating; saved files may hold other values, which count as no stars.
enum class StarsCount : int32_t { Zero = 0, One = 1, Two = 2, Three = 3 };

constexpr std::string_view NrbfTypeName(StarsCount) {
    return "StarsCount";
}

}  // namespace clamber
