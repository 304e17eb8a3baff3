#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace clamber {

// The rewarded "video" of our house ads: a full-screen card with a game tip and a countdown, on the root of its
// own scene. The reward is earned when the countdown runs out; the close button ends it early without one. It
// counts real time, since the game is paused behind it, and stands still while the application is paused.
class HouseAdCard final : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Shows the card with tip `tip` (counted round the card's tips) and starts the countdown.
    void Show(size_t tip);
    // What the close button does: ends the show without a reward.
    void Close();
    void SetPaused(bool paused) { _paused = paused; }

    bool showing() const { return _showing; }
    // Seconds left until the reward.
    float remaining() const { return _remaining; }
    float duration() const { return _duration; }
    const std::vector<std::string>& tips() const { return _tips; }

    engine::IObservable<engine::Unit>& OnRewarded() { return _onRewarded; }
    // After each show; true when its reward was earned.
    engine::IObservable<bool>& OnClosed() { return _onClosed; }

private:
    void ShowRemaining();
    void End(bool rewarded);

    // A Ref: the card may be destroyed with its scene after its panel.
    engine::Ref<engine::GameObject> _panel;
    engine::Text* _tipText = nullptr;
    engine::Text* _countdownText = nullptr;
    engine::Button* _closeButton = nullptr;
    float _duration = 5;
    // Localization terms.
    std::vector<std::string> _tips;

    bool _showing = false;
    bool _paused = false;
    float _remaining = 0;
    engine::Disposable _closeClick;
    engine::Subject<engine::Unit> _onRewarded;
    engine::Subject<bool> _onClosed;
};

}  // namespace clamber
