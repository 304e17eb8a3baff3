/*
 * Offers one booster on a card and runs the caller's action when it is bought. Clicks are wired
 * once in Awake, while each setup call replaces the card's content and the action. Closing is only
 * announced through _onClosed; hiding the popup is left to whoever listens.
 */
#include "ui/level/BuyBoosterPopup.h"

#include "engine/data/FieldBinder.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "ui/level/BoosterCard.h"

namespace clamber {

void BuyBoosterPopup::Bind(engine::FieldBinder& binder) {
    ABasePopup::Bind(binder);
    binder.Field("_backgroundBackButton", _backgroundBackButton);
    binder.Field("_backButton", _backButton);
    binder.Field("_boosterCard", _boosterCard);
}

void BuyBoosterPopup::Awake() {
    // One handler serves both buttons, so listeners can't tell which of them closed the popup.
    auto close = [this](const engine::Unit&) { _onClosed.OnNext(); };
    _subscriptions.Add(_backButton->OnClick().Subscribe(close));
    _subscriptions.Add(_backgroundBackButton->OnClick().Subscribe(close));
    // Goes through Buy, which reads _buyAction at click time, so a later setup takes effect
    // without subscribing again.
    _subscriptions.Add(_boosterCard->OnBuyButton().Subscribe([this](const engine::Unit&) { Buy(); }));
}

void BuyBoosterPopup::OnDestroy() {
    // The handlers capture this, so they must not outlive the popup.
    _subscriptions.Dispose();
}

void BuyBoosterPopup::SetupPopup(int32_t price, std::shared_ptr<engine::Image> sprite, const std::string& name,
                                 const std::string& text, BuyAction buyAction) {
    _boosterCard->SetPrice(price);
    SetupCard(std::move(sprite), name, text, std::move(buyAction));
}

void BuyBoosterPopup::SetupPopupForAd(std::shared_ptr<engine::Image> sprite, const std::string& name,
                                      const std::string& text, BuyAction buyAction) {
    _boosterCard->SetAdPrice();
    SetupCard(std::move(sprite), name, text, std::move(buyAction));
}

void BuyBoosterPopup::SetupCard(std::shared_ptr<engine::Image> sprite, const std::string& name, const std::string& text,
                                BuyAction buyAction) {
    _boosterCard->SetSprite(std::move(sprite));
    _boosterCard->SetName(name);
    _boosterCard->SetDescription(text);
    _buyAction = std::move(buyAction);
}

void BuyBoosterPopup::Buy() {
    // Without an action, or when it returns false, the popup stays open and the player can try
    // again.
    if (_buyAction && _buyAction()) {
        _onClosed.OnNext();
    }
}

}  // namespace clamber
