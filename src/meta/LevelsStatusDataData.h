/*
 * The stored form of the ratings: a list of roadmap names, each with its own status data,
 * described field by field for the NRBF serializer.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serialization/NrbfRecord.h"
#include "meta/RoadmapStatusData.h"

namespace clamber {

struct LevelsStatusDataRoadmapEntry {
    // Optional because a stored string can be null; LevelsStatusData reads that as an empty name.
    std::optional<std::string> Roadmap;
    RoadmapStatusData Data;

    // The plus sign is how .NET writes a nested type, here RoadmapEntry inside LevelsStatusData.
    static constexpr engine::NrbfRecordInfo kNrbfInfo{"LevelsStatusData+RoadmapEntry"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"Roadmap", &LevelsStatusDataRoadmapEntry::Roadmap},
                          engine::NrbfField{"Data", &LevelsStatusDataRoadmapEntry::Data}};
    }
    bool operator==(const LevelsStatusDataRoadmapEntry&) const = default;
};

// The ratings of every roadmap, file "Roadmaps".
struct LevelsStatusDataData {
    std::vector<LevelsStatusDataRoadmapEntry> RoadmapsSaveData;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"LevelsStatusData+Data"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"RoadmapsSaveData", &LevelsStatusDataData::RoadmapsSaveData}};
    }
    bool operator==(const LevelsStatusDataData&) const = default;
};

}  // namespace clamber
