/*
 * Ties the camera's tuning values to the field names used in asset files, reading into the struct
 * whose initialisers serve as defaults.
 */
#include "level/camera/LevelCameraParams.h"

#include "engine/data/FieldBinder.h"

namespace clamber {

// Each string is a key in the saved assets, so renaming one means changing those assets too.
void LevelCameraParams::Bind(engine::FieldBinder& binder) {
    binder.Field("_verticalOffset", _values.verticalOffset);
    binder.Field("_directionalOffset", _values.directionalOffset);
    binder.Field("_sideOffset", _values.sideOffset);
    binder.Field("_botOffset", _values.botOffset);
    binder.Field("_topOffset", _values.topOffset);
    binder.Field("_offsetSpeed", _values.offsetSpeed);
    binder.Field("_speed", _values.speed);
    binder.Field("_shakeDuration", _values.shakeDuration);
    binder.Field("_shakeStrength", _values.shakeStrength);
    binder.Field("_shakeVibrato", _values.shakeVibrato);
    binder.Field("_zPosition", _values.zPosition);
}

}  // namespace clamber
