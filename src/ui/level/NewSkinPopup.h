#pragma once

#include "ui/framework/ABasePopup.h"
#include "ui/framework/INewSkinPopup.h"

namespace engine {
class Button;
}

namespace clamber {

// Tells the player a new skin waits in the shop; its one button closes it, on the way to the shop.
class NewSkinPopup : public ABasePopup, public INewSkinPopup {
public:
    void Bind(engine::FieldBinder& binder) override;

    engine::IObservable<engine::Unit>& OnClosed() override;

private:
    engine::Button* _goToShopButton = nullptr;
};

}  // namespace clamber
