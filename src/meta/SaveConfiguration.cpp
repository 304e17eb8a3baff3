/*
 * Registers three save file names with a field binder, each under its member's own name.
 */
#include "meta/SaveConfiguration.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

void SaveConfiguration::Bind(engine::FieldBinder& binder) {
    binder.Field("_settingsSavefile", _settingsSavefile);
    binder.Field("_moneySavefile", _moneySavefile);
    binder.Field("_commonDataSavefile", _commonDataSavefile);
}

}  // namespace clamber
