/*
 * Fills a shop card's texts, picture and price, and reports clicks on it. The card holds no price
 * or product itself: each setter writes straight to the bound objects, so binding must come first.
 * What a click does is up to the subscriber.
 */
#include "ui/level/BoosterCard.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/reactive/ObservableOperators.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace clamber {

void BoosterCard::Bind(engine::FieldBinder& binder) {
    binder.Field("_moneyPricePanel", _moneyPricePanel);
    binder.Field("_adPricePanel", _adPricePanel);
    binder.Field("_moneyText", _moneyText);
    binder.Field("_name", _name);
    binder.Field("_description", _description);
    binder.Field("_buyButton", _buyButton);
    binder.Field("_buyButtonIcon", _buyButtonIcon);
    binder.Field("_image", _image);
}

void BoosterCard::SetSprite(std::shared_ptr<engine::Image> sprite) {
    _image->SetSprite(std::move(sprite));
}

void BoosterCard::SetPrice(int32_t money) {
    _moneyPricePanel->SetActive(true);
    _adPricePanel->SetActive(false);
    // The sprite tag follows the number directly: 25 becomes "25<sprite=0>".
    _moneyText->SetText(std::to_string(money) + "<sprite=0>");
}

void BoosterCard::SetAdPrice() {
    // Each price setter switches both panels, so a card can be reused for the other kind of price.
    // The money text keeps its last value here.
    _adPricePanel->SetActive(true);
    _moneyPricePanel->SetActive(false);
}

void BoosterCard::SetName(const std::string& text) {
    if (_name != nullptr) {
        _name->SetText(text);
    }
}

void BoosterCard::SetDescription(const std::string& text) {
    if (_description != nullptr) {
        _description->SetText(text);
    }
}

void BoosterCard::NameAfter(const std::string& product) {
    gameObject().SetName(product + "_card");
    if (_buyButton != nullptr) {
        _buyButton->gameObject().SetName("buy_" + product);
    }
    if (_buyButtonIcon != nullptr) {
        _buyButtonIcon->gameObject().SetName(product + "_image");
    }
}

engine::IObservable<engine::Unit>& BoosterCard::OnBuyButton() {
    // Merged on the first call and kept, so later calls return the same stream. Both buttons must
    // be bound by then, and the reference lives only as long as the card.
    if (_onBuyButton == nullptr) {
        _onBuyButton = std::make_unique<engine::Observable<engine::Unit>>(
            engine::Merge(_buyButton->OnClick(), _buyButtonIcon->OnClick()));
    }
    return *_onBuyButton;
}

}  // namespace clamber
