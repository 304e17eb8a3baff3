/*
 * Plays a panel's show and hide animations and, around them, switches the panel's object, canvas
 * order and interactability and signals each start and end. Initialize must run once first: it
 * hides the panel and creates the four subjects. Each Show or Hide completes a tween that is still
 * running before it sets its own state, so the two never animate together. With skipAnimation the
 * end state is applied first, then start and end are signalled back to back and no tween is
 * stored.
 */
#include "ui/framework/AnimatedUIPanel.h"

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace clamber {

void AnimatedUIPanel::Bind(engine::FieldBinder& binder) {
    binder.Field("_targetCanvas", _targetCanvas);
    binder.Field("_panel", _panel);
    binder.Field("_canvasSettings", _canvasSettings);
    binder.Field("_animation", _animation);
}

void AnimatedUIPanel::Setup(engine::Canvas* targetCanvas, engine::RectTransform* panel,
                            std::shared_ptr<CanvasForegroundBackgroundSettings> canvasSettings,
                            std::shared_ptr<ScriptableUIAnimation> animation) {
    _targetCanvas = targetCanvas;
    _panel = panel;
    _canvasSettings = std::move(canvasSettings);
    _animation = std::move(animation);
}

void AnimatedUIPanel::OnDestroy() {
    // The completion callbacks capture this, so a running tween must not outlive the component.
    if (_currentAnimation != nullptr) {
        _currentAnimation->Kill();
        _currentAnimation = nullptr;
    }
}

void AnimatedUIPanel::Initialize() {
    if (_initialized) {
        throw engine::GameError("Already initialized");
    }
    SetPanelActive(false);
    // The event accessors dereference these pointers, so subscribers can attach only after
    // Initialize.
    _onShowStart = std::make_unique<engine::Subject<>>();
    _onShowEnd = std::make_unique<engine::Subject<>>();
    _onHideStart = std::make_unique<engine::Subject<>>();
    _onHideEnd = std::make_unique<engine::Subject<>>();
    _initialized = true;
}

engine::Task<> AnimatedUIPanel::Show(bool skipAnimation) {
    RequireInitialized();
    // Has to come before the panel is activated: completing a running hide switches the panel's
    // object off, which would undo the next line.
    FinishCurrentAnimation();
    SetPanelActive(true);
    SetSortingOrder(_canvasSettings->ForegroundSortingOrder());
    if (skipAnimation) {
        _animation->Show(*_panel);
        SetInteractable(true);
        _onShowStart->OnNext();
        _onShowEnd->OnNext();
        co_return;
    }
    // Its controls wait for the end of the show: what they lead to (a screen change, a hide) is refused or lost
    // while the show runs, so a tap must not look taken then.
    SetInteractable(false);
    _onShowStart->OnNext();
    auto tween = _animation->ShowAnimation(*_panel);
    tween->OnComplete([this] {
        SetInteractable(true);
        _onShowEnd->OnNext();
    });
    // Kept so that a later Show, Hide or OnDestroy can reach the tween. It stays set after the
    // tween ends, which is why FinishCurrentAnimation checks IsActive.
    _currentAnimation = tween;
    co_await tween->ToTask();
}

engine::Task<> AnimatedUIPanel::Hide(bool skipAnimation) {
    RequireInitialized();
    // Has to come before the controls are disabled: completing a running show makes them
    // interactable again.
    FinishCurrentAnimation();
    SetInteractable(false);
    SetSortingOrder(_canvasSettings->BackgroundSortingOrder());
    if (skipAnimation) {
        _animation->Hide(*_panel);
        SetPanelActive(false);
        _onHideStart->OnNext();
        _onHideEnd->OnNext();
        co_return;
    }
    _onHideStart->OnNext();
    auto tween = _animation->HideAnimation(*_panel);
    // The object stays active until the animation ends, or the hide would not be seen. Observers
    // of the hide's end find it already inactive.
    tween->OnComplete([this] {
        SetPanelActive(false);
        _onHideEnd->OnNext();
    });
    _currentAnimation = tween;
    co_await tween->ToTask();
}

void AnimatedUIPanel::RequireInitialized() const {
    if (!_initialized) {
        throw engine::GameError("UI panel not initialized");
    }
}

// A new show or hide starts from the end state of the one before, with its end effects applied.
void AnimatedUIPanel::FinishCurrentAnimation() {
    // The member is emptied before Complete runs the callbacks, so an observer that calls Show or
    // Hide from an end event does not complete the same tween again.
    std::shared_ptr<engine::Tween> running = std::move(_currentAnimation);
    if (running != nullptr && running->IsActive()) {
        running->Complete();
    }
}

void AnimatedUIPanel::SetSortingOrder(int32_t order) {
    // A panel without a canvas just skips the ordering, but callers read _canvasSettings before
    // this check, so the settings are needed even then.
    if (_targetCanvas != nullptr) {
        _targetCanvas->SetSortingOrder(order);
    }
}

void AnimatedUIPanel::SetInteractable(bool interactable) {
    if (_panel == nullptr) {
        return;
    }
    // FadeUIAnimation looks up the same component on the panel's object, so a group added here
    // also serves the fade.
    auto* group = _panel->gameObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = &_panel->gameObject().AddComponent<engine::CanvasGroup>();
    }
    group->SetInteractable(interactable);
}

void AnimatedUIPanel::SetPanelActive(bool active) {
    if (_panel != nullptr) {
        _panel->gameObject().SetActive(active);
    }
}

}  // namespace clamber
