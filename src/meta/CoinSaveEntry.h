/*
 * Pairs a collectible's id with its collected flag and describes both to the NRBF serializer as a
 * value-type record. The quoted names belong to the saved format, so renaming them affects
 * existing saves.
 */
#pragma once

#include <cstdint>
#include <tuple>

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

}  // namespace clamber
