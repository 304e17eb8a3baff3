/*
 * Fills the settings from named asset fields and picks an application key by platform name. The
 * names are compared exactly, case included, so "android" falls through to the desktop key.
 */
#include "platform/AdMediationSettings.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void AdMediationSettings::Bind(engine::FieldBinder& binder) {
    binder.Field("_androidAppKey", _androidAppKey);
    binder.Field("_iosAppKey", _iosAppKey);
    binder.Field("_desktopAppKey", _desktopAppKey);
    binder.Field("_houseAdScene", _houseAdScene);
}

const std::string& AdMediationSettings::AppKeyFor(const std::string& platform) const {
    if (platform == "Android") {
        return _androidAppKey;
    }
    if (platform == "iOS") {
        return _iosAppKey;
    }
    return _desktopAppKey;
}

}  // namespace clamber
