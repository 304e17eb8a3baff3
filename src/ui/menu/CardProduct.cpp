/*
 * Draws the state of one product card. Selection and click are two independent pairs of objects,
 * of which one is on and the other off, while stars, price and picture have their own setters. The
 * star lock takes precedence over the price, so SetStars or RemoveStars must come before
 * SetMoneyPrice.
 */
#include "ui/menu/CardProduct.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace clamber {

namespace {

// The inline icons of the texts: 0 the coin, 1 the star.
constexpr const char* kCoinIcon = "<sprite=0>";
constexpr const char* kStarIcon = "<sprite=1>";

}  // namespace

void CardProduct::Bind(engine::FieldBinder& binder) {
    binder.Field("_button", _button);
    binder.Field("_image", _image);
    binder.Field("_skinFillImage", _skinFillImage);
    binder.Field("_selected", _selected);
    binder.Field("_unselected", _unselected);
    binder.Field("_clicked", _clicked);
    binder.Field("_notClicked", _notClicked);
    binder.Field("_slider", _slider);
    binder.Field("_starsIndicator", _starsIndicator);
    binder.Field("_moneyPriceText", _moneyPriceText);
    binder.Field("_donatePrice", _donatePrice);
}

// Skins are never sold for real money here.
void CardProduct::Awake() {
    SetActive(_donatePrice, false);
}

// Undoes SetSelected; the clicked state is left as it is.
void CardProduct::SetAvailable() {
    SetActive(_selected, false);
    SetActive(_unselected, true);
}

void CardProduct::SetSelected() {
    SetActive(_selected, true);
    SetActive(_unselected, false);
}

void CardProduct::SetClicked() {
    SetActive(_clicked, true);
    SetActive(_notClicked, false);
}

void CardProduct::SetNotClicked() {
    SetActive(_clicked, false);
    SetActive(_notClicked, true);
}

void CardProduct::SetStars(int32_t required, int32_t current) {
    _requiredStars = required;
    _currentStars = current;
    _lockedWithStars = current < required;
    // With 5 of 20 stars the label shows 20 and the fill is 1 - 5/20 = 0.75, so the fill shrinks
    // as stars are earned. For star counts from 0 up, required is at least 1 here and the division
    // is sound.
    if (_lockedWithStars) {
        SetPriceText("");
        _starsIndicator->SetText(std::to_string(required) + kStarIcon);
        _slider->SetFillAmount(1.0f - static_cast<float>(current) / static_cast<float>(required));
    } else {
        _starsIndicator->SetText("");
        _slider->SetFillAmount(0.0f);
    }
}

// Lifts the lock without bringing back a price that SetStars cleared, so call SetMoneyPrice
// afterwards.
void CardProduct::RemoveStars() {
    _lockedWithStars = false;
    _slider->SetFillAmount(0.0f);
    _starsIndicator->SetText("");
}

void CardProduct::SetZeroPrice() {
    SetPriceText("");
}

void CardProduct::SetMoneyPrice(int32_t price) {
    // A card locked with stars shows no price, and the price is not kept for later. Unlocked, 300
    // shows as "300" and the coin icon.
    SetPriceText(_lockedWithStars ? "" : std::to_string(price) + kCoinIcon);
}

void CardProduct::SetSprite(const std::shared_ptr<engine::Image>& sprite) {
    _image->SetSprite(sprite);
    _skinFillImage->SetSprite(sprite);
}

// Accepts null, so the state objects and the donate price may be left unbound, unlike the texts
// and images, which are used unchecked.
void CardProduct::SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

void CardProduct::SetPriceText(std::string text) {
    _moneyPriceText->SetText(std::move(text));
}

}  // namespace clamber
