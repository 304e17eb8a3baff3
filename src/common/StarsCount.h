#pragma once

#include <cstdint>
#include <string_view>

namespace clamber {

// A level's rating; saved files may hold other values, which count as no stars.
enum class StarsCount : int32_t { Zero = 0, One = 1, Two = 2, Three = 3 };

constexpr std::string_view NrbfTypeName(StarsCount) {
    return "StarsCount";
}

class StarsCountExtensions {
public:
    // 1 to 3 for a rated level, 0 for anything else a file may hold.
    static constexpr int32_t ToInt(StarsCount stars) {
        auto value = static_cast<int32_t>(stars);
        return value >= 1 && value <= 3 ? value : 0;
    }
};

}  // namespace clamber
