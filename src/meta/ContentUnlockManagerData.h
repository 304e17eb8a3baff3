/*
 * Holds the owned ids in the form in which they are serialized.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// The ids of every owned item, file "BoughtItems".
struct ContentUnlockManagerData {
    // New ids are appended, so the order is that of unlocking; the manager looks for an id before
    // adding it.
    std::vector<std::string> Items;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"ContentUnlockManager+Data"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"Items", &ContentUnlockManagerData::Items}};
    }
    bool operator==(const ContentUnlockManagerData&) const = default;
};

}  // namespace clamber
