#pragma once

#include <cstdint>
#include <tuple>

#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// Levels won since the last money level, file "MoneyLevelProgress".
struct MoneyLevelProgressServiceData {
    int32_t Progress = 0;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"MoneyLevelProgressService+Data"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"Progress", &MoneyLevelProgressServiceData::Progress}};
    }
    bool operator==(const MoneyLevelProgressServiceData&) const = default;
};

}  // namespace clamber
