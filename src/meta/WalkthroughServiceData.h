/*
 * A plain record for the serializer: NrbfFields pairs each stored name with the member it fills,
 * and a default-constructed record has no roadmap and level -1, which WalkthroughService::HasSave
 * reads as nothing saved.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// The last level played, file "Walkthrough". Level -1: none yet.
struct WalkthroughServiceData {
    std::optional<std::string> Roadmap;
    int32_t Level = -1;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"WalkthroughService+Data"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"Roadmap", &WalkthroughServiceData::Roadmap},
                          engine::NrbfField{"Level", &WalkthroughServiceData::Level}};
    }
    bool operator==(const WalkthroughServiceData&) const = default;
};

}  // namespace clamber
