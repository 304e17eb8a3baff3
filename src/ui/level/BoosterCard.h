#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class UiImage;
}  // namespace engine

namespace clamber {

// One booster on offer: its picture, name and description, and a price in coins or "watch a video".
class BoosterCard : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    void SetSprite(std::shared_ptr<engine::Image> sprite);
    void SetPrice(int32_t money);
    void SetAdPrice();
    // Only where the card has a name or a description text.
    void SetName(const std::string& text);
    void SetDescription(const std::string& text);

    // Names the card's objects after its product ("magnet"): the card "magnet_card", its buy button "buy_magnet"
    // and its picture "magnet_image", so that cards side by side can be told apart by name.
    void NameAfter(const std::string& product);

    // The clicks of the buy button and of its icon, as one stream.
    engine::IObservable<engine::Unit>& OnBuyButton();

private:
    engine::GameObject* _moneyPricePanel = nullptr;
    engine::GameObject* _adPricePanel = nullptr;
    engine::Text* _moneyText = nullptr;
    engine::Text* _name = nullptr;
    engine::Text* _description = nullptr;
    engine::Button* _buyButton = nullptr;
    engine::Button* _buyButtonIcon = nullptr;
    engine::UiImage* _image = nullptr;

    std::unique_ptr<engine::Observable<engine::Unit>> _onBuyButton;
};

}  // namespace clamber
