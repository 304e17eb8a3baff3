/*
 * Sets the target frame rate on waking; nothing here restores the previous one.
 */
#include "ui/framework/FPSSetup.h"

#include "engine/platform/FrameRate.h"

namespace clamber {

void FPSSetup::Awake() {
    engine::FrameRate::Current().SetTargetFrameRate(kTargetFrameRate);
}

}  // namespace clamber
