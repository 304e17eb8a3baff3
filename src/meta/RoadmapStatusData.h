#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "common/StarsCount.h"
#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// The rating of every level of one roadmap, by level index (level number - 1). The list grows on demand with
// unrated levels and never shrinks.
struct RoadmapStatusData {
    std::vector<StarsCount> _starsCount;

    // Both first grow the list to hold `index` (0 or more).
    StarsCount GetStars(int32_t index);
    void SetStars(int32_t index, StarsCount stars);
    // The stars of every rated level; values a file may hold beyond 1 to 3 count as none.
    int32_t GetAllStars() const;
    // The index of the last level of the leading run of completed levels: -1 when the first isn't completed.
    int32_t GetLastCompleted() const;
    // How many levels are completed, gaps or not.
    int32_t GetCompletedCount() const;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"RoadmapStatusData"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"_starsCount", &RoadmapStatusData::_starsCount}};
    }
    bool operator==(const RoadmapStatusData&) const = default;
};

}  // namespace clamber
