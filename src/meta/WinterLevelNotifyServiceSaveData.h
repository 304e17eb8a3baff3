/*
 * A one-flag record that is stored under the name given in NrbfFields; the flag starts as false,
 * so a default record means the notice has yet to be shown.
 */
#pragma once

#include <tuple>

#include "engine/serialization/NrbfRecord.h"

namespace clamber {

// Whether the winter roadmap's notice was shown, file "WinterPopupNotify".
struct WinterLevelNotifyServiceSaveData {
    bool popupWasAlreadyShowing = false;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"WinterLevelNotifyService+SaveData"};
    static constexpr auto NrbfFields() {
        return std::tuple{
            engine::NrbfField{"popupWasAlreadyShowing", &WinterLevelNotifyServiceSaveData::popupWasAlreadyShowing}};
    }
    bool operator==(const WinterLevelNotifyServiceSaveData&) const = default;
};

}  // namespace clamber
