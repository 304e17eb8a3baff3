#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// Whether one collectible with a persistent id was collected.
struct CoinSaveEntry {
    int32_t Id = 0;
    bool Collected = false;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"CoinSaveEntry", engine::NrbfKind::ValueType};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"Id", &CoinSaveEntry::Id},
                          engine::NrbfField{"Collected", &CoinSaveEntry::Collected}};
    }
    bool operator==(const CoinSaveEntry&) const = default;
};

// A level's state at a confirmed checkpoint, under the level's save name.
struct LevelSaveData {
    std::vector<int32_t> UsedCheckPoints;
    std::vector<CoinSaveEntry> CoinsSave;
    int32_t CheckPointId = 0;
    int32_t Coins = 0;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"LevelSaveData"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"UsedCheckPoints", &LevelSaveData::UsedCheckPoints},
                          engine::NrbfField{"CoinsSave", &LevelSaveData::CoinsSave},
                          engine::NrbfField{"CheckPointId", &LevelSaveData::CheckPointId},
                          engine::NrbfField{"Coins", &LevelSaveData::Coins}};
    }
    bool operator==(const LevelSaveData&) const = default;
};

}  // namespace clamber
