#pragma once

#include <cstdint>
#include <tuple>

#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// The player's age in years, file "YoungMode".
struct YoungModeServiceData {
    int32_t Age = 0;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"YoungModeService+Data"};
    static constexpr auto NrbfFields() { return std::tuple{engine::NrbfField{"Age", &YoungModeServiceData::Age}}; }
    bool operator==(const YoungModeServiceData&) const = default;
};

}  // namespace clamber
