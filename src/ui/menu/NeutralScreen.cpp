/*
 * Presents the age applied in the manager as the screen's own result; the returned observable
 * belongs to the manager, not to the screen.
 */
#include "ui/menu/NeutralScreen.h"

#include "engine/data/FieldBinder.h"
#include "ui/menu/NeutralScreenManager.h"

namespace clamber {

void NeutralScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_neutralScreenManager", _neutralScreenManager);
}

engine::IObservable<int32_t>& NeutralScreen::OnAgeChosen() {
    return _neutralScreenManager->OnUserAgeApplied();
}

}  // namespace clamber
