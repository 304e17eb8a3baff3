/*
 * Declares the popup that sells one booster for coins or for a video. A caller sets it up with one
 * of the two setup methods, then listens to OnClosed to know when to take it away.
 */
#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABasePopup.h"
#include "ui/framework/IBuyBoosterPopup.h"

namespace engine {
class Button;
}

namespace clamber {

class BoosterCard;

// The offer of one booster. Closed by its back button, a tap beside it, or a buy whose action succeeds.
class BuyBoosterPopup : public ABasePopup, public IBuyBoosterPopup {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

    // Either setup method replaces the whole offer, including the action left by the one before.
    void SetupPopup(int32_t price, std::shared_ptr<engine::Image> sprite, const std::string& name,
                    const std::string& text, BuyAction buyAction) override;
    void SetupPopupForAd(std::shared_ptr<engine::Image> sprite, const std::string& name, const std::string& text,
                         BuyAction buyAction) override;

    // Fires on a request to close; the popup doesn't hide itself.
    engine::IObservable<engine::Unit>& OnClosed() override { return _onClosed; }

private:
    void SetupCard(std::shared_ptr<engine::Image> sprite, const std::string& name, const std::string& text,
                   BuyAction buyAction);
    void Buy();

    engine::Button* _backgroundBackButton = nullptr;
    engine::Button* _backButton = nullptr;
    BoosterCard* _boosterCard = nullptr;

    engine::Subject<> _onClosed;
    // Returns whether the buy went through; true closes the popup.
    BuyAction _buyAction;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
