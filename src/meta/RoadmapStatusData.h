#pragma once

#include <tuple>
#include <vector>

#include "engine/serialization/NrbfRecord.h"
#include "common/StarsCount.h"

namespace clamber {

// The rating of every level of one roadmap, by level index.
struct RoadmapStatusData {
    std::vector<StarsCount> _starsCount;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"RoadmapStatusData"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"_starsCount", &RoadmapStatusData::_starsCount}};
    }
    bool operator==(const RoadmapStatusData&) const = default;
};

}  // namespace clamber
