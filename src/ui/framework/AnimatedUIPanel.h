#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/tasks/Task.h"
#include "ui/framework/CanvasForegroundBackgroundSettings.h"
#include "ui/framework/ScriptableUIAnimation.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace clamber {

// Shows and hides a panel with its animation, bringing its canvas to the front while shown. The panel's controls
// are interactable only from the end of a show to the start of the next hide (through its canvas group).
class AnimatedUIPanel : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    // Set in code where no scene file wires the panel.
    void Setup(engine::Canvas* targetCanvas, engine::RectTransform* panel,
               std::shared_ptr<CanvasForegroundBackgroundSettings> canvasSettings,
               std::shared_ptr<ScriptableUIAnimation> animation);

    void Initialize();
    engine::Task<> Show(bool skipAnimation = false);
    engine::Task<> Hide(bool skipAnimation = false);

    engine::IObservable<engine::Unit>& OnShowStart() { return *_onShowStart; }
    engine::IObservable<engine::Unit>& OnShowEnd() { return *_onShowEnd; }
    engine::IObservable<engine::Unit>& OnHideStart() { return *_onHideStart; }
    engine::IObservable<engine::Unit>& OnHideEnd() { return *_onHideEnd; }

    bool initialized() const { return _initialized; }
    engine::RectTransform* panel() const { return _panel; }

private:
    void RequireInitialized() const;
    void FinishCurrentAnimation();
    void SetSortingOrder(int32_t order);
    void SetPanelActive(bool active);
    void SetInteractable(bool interactable);

    engine::Canvas* _targetCanvas = nullptr;
    engine::RectTransform* _panel = nullptr;
    std::shared_ptr<CanvasForegroundBackgroundSettings> _canvasSettings;
    std::shared_ptr<ScriptableUIAnimation> _animation;

    std::shared_ptr<engine::Tween> _currentAnimation;
    bool _initialized = false;
    std::unique_ptr<engine::Subject<>> _onShowStart;
    std::unique_ptr<engine::Subject<>> _onShowEnd;
    std::unique_ptr<engine::Subject<>> _onHideStart;
    std::unique_ptr<engine::Subject<>> _onHideEnd;
};

}  // namespace clamber
