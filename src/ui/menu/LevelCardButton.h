#pragma once

#include <cstdint>
#include <memory>

#include "common/StarsCount.h"
#include "engine/core/Component.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Tween;
}  // namespace engine

namespace clamber {

// One level's card on the roadmap screen: its number, its stars and whether it is open, locked or a completed
// money level; the open card of the level to play next also wears its pulsing mark.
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
    // The open card of the next level to play: its mark shows and pulses gently.
    void SetNext();

    engine::Button& button() const { return *_button; }

private:
    static void SetActive(engine::GameObject* object, bool active);
    void StopPulse();

    engine::Button* _button = nullptr;
    engine::Text* _levelText = nullptr;
    engine::GameObject* _normal = nullptr;
    engine::GameObject* _locked = nullptr;
    engine::GameObject* _bonusCompleted = nullptr;
    engine::GameObject* _oneStar = nullptr;
    engine::GameObject* _twoStars = nullptr;
    engine::GameObject* _threeStars = nullptr;
    // Optional: a card without it shows the next level like any open one.
    engine::GameObject* _next = nullptr;
    // The mark's scale at the top of a pulse, and the seconds from rest to there.
    float _pulseScale = 1.06f;
    float _pulseTime = 0.6f;
    std::shared_ptr<engine::Tween> _pulse;
};

}  // namespace clamber
