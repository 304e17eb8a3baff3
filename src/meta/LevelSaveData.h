/*
 * A plain record that the NRBF serializer reads and writes through NrbfFields, which pairs each
 * stored name with a member.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/serialization/NrbfRecord.h"
#include "meta/CoinSaveEntry.h"

namespace clamber {

// A level's state at a confirmed checkpoint, under the level's save name.
struct LevelSaveData {
    std::vector<int32_t> UsedCheckPoints;
    std::vector<CoinSaveEntry> CoinsSave;
    int32_t CheckPointId = 0;
    int32_t Coins = 0;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"LevelSaveData"};
    // A member missing from this list would not be stored, yet operator== would still compare it,
    // so a reloaded record could differ from the saved one.
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"UsedCheckPoints", &LevelSaveData::UsedCheckPoints},
                          engine::NrbfField{"CoinsSave", &LevelSaveData::CoinsSave},
                          engine::NrbfField{"CheckPointId", &LevelSaveData::CheckPointId},
                          engine::NrbfField{"Coins", &LevelSaveData::Coins}};
    }
    bool operator==(const LevelSaveData&) const = default;
};

}  // namespace clamber
