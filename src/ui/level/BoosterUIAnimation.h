#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class UiImage;
}

namespace clamber {

// One booster indicator of the HUD: a ring that empties over the booster's time, on game time, so it stands
// still while the game is paused. Shown while it runs, hidden when it runs out or is stopped.
class BoosterUIAnimation : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

    // Restarts full and empties over `duration` seconds; a negative duration stays full.
    void PlayAnimation(float duration);
    void StopAnimation();

private:
    void ResetAnimation();
    engine::Task<> ChangeFillAmount(float duration, engine::CancellationToken cancellation);

    engine::UiImage* _image = nullptr;
    // None until the first play.
    std::unique_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace clamber
