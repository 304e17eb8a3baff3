/*
 * Describes the record holding the chosen skin's id, the type VisitRecordTypeOfKey picks for the
 * key "Skin".
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// The chosen skin's id, file "Skin".
struct PlayerSkinServiceData {
    // Optional, so a record with no id at all stays distinct from one holding an empty string.
    std::optional<std::string> Skin;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"PlayerSkinService+Data"};
    static constexpr auto NrbfFields() { return std::tuple{engine::NrbfField{"Skin", &PlayerSkinServiceData::Skin}}; }
    bool operator==(const PlayerSkinServiceData&) const = default;
};

}  // namespace clamber
