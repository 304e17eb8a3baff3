#pragma once

#include <tuple>

#include "engine/serialization/DateTime.h"
#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// When the daily reward was last reset (local time), file "DailyRewards".
struct DailyRewardServiceSaveData {
    engine::DateTime UpdateTime;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"DailyRewardService+SaveData"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"UpdateTime", &DailyRewardServiceSaveData::UpdateTime}};
    }
    bool operator==(const DailyRewardServiceSaveData&) const = default;
};

}  // namespace clamber
