#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class UiImage;
}  // namespace engine

namespace clamber {

// One skin's card in the shop: its picture, its price in coins or the stars it still needs, the mark of the
// worn skin and the mark of the selected card.
class CardProduct : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;

    void SetAvailable();
    void SetSelected();
    void SetClicked();
    void SetNotClicked();
    // Star-locked while `current` is below `required`: the stars still needed show instead of a price.
    void SetStars(int32_t required, int32_t current);
    void RemoveStars();
    void SetZeroPrice();
    void SetMoneyPrice(int32_t price);
    void SetSprite(const std::shared_ptr<engine::Image>& sprite);

    int32_t RequiredStars() const { return _requiredStars; }
    int32_t CurrentStars() const { return _currentStars; }
    bool lockedWithStars() const { return _lockedWithStars; }
    engine::Button& button() const { return *_button; }

private:
    static void SetActive(engine::GameObject* object, bool active);
    void SetPriceText(std::string text);

    engine::Button* _button = nullptr;
    engine::UiImage* _image = nullptr;
    engine::UiImage* _skinFillImage = nullptr;
    engine::GameObject* _selected = nullptr;
    engine::GameObject* _unselected = nullptr;
    engine::GameObject* _clicked = nullptr;
    engine::GameObject* _notClicked = nullptr;
    engine::UiImage* _slider = nullptr;
    engine::Text* _starsIndicator = nullptr;
    engine::Text* _moneyPriceText = nullptr;
    engine::GameObject* _donatePrice = nullptr;

    int32_t _requiredStars = 0;
    int32_t _currentStars = 0;
    bool _lockedWithStars = false;
};

}  // namespace clamber
