#pragma once

#include <cstdint>
#include <tuple>

#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// The stored position inside a segmented level, file "Meta_" + roadmap + "_" + level.
struct LevelMetaData {
    int32_t Segment = 0;
    int32_t Money = 0;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"LevelMetaData", engine::NrbfKind::ValueType};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"Segment", &LevelMetaData::Segment},
                          engine::NrbfField{"Money", &LevelMetaData::Money}};
    }
    bool operator==(const LevelMetaData&) const = default;
};

}  // namespace clamber
