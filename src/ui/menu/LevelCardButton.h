#pragma once

#include <cstdint>

#include "common/StarsCount.h"
#include "engine/core/Component.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace clamber {

// One level's card on the roadmap screen: its number, its stars and whether it is open, locked or a completed
// money level.
class LevelCardButton : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    engine::IObservable<engine::Unit>& OnClicked();

    void SetLevel(int32_t level);
    // One of the three star marks for 1 to 3 stars; none for any other value.
    void SetStars(StarsCount stars);
    void SetNormal();
    void SetLocked();
    void SetBonusCompleted();

    engine::Button& button() const { return *_button; }

private:
    static void SetActive(engine::GameObject* object, bool active);

    engine::Button* _button = nullptr;
    engine::Text* _levelText = nullptr;
    engine::GameObject* _normal = nullptr;
    engine::GameObject* _locked = nullptr;
    engine::GameObject* _bonusCompleted = nullptr;
    engine::GameObject* _oneStar = nullptr;
    engine::GameObject* _twoStars = nullptr;
    engine::GameObject* _threeStars = nullptr;
};

}  // namespace clamber
