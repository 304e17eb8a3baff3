/*
 * Uses the shop button's click as the popup's closed event; hiding the popup and opening the shop
 * are left to the subscriber.
 */
#include "ui/level/NewSkinPopup.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"

namespace clamber {

void NewSkinPopup::Bind(engine::FieldBinder& binder) {
    ABasePopup::Bind(binder);
    binder.Field("_goToShopButton", _goToShopButton);
}

engine::IObservable<engine::Unit>& NewSkinPopup::OnClosed() {
    return _goToShopButton->OnClick();
}

}  // namespace clamber
