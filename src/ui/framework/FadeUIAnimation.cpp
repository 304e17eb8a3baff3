/*
 * Shows or hides a panel through the alpha of its canvas group, either at once or with a tween.
 * Both ways end at the same value, 1 for shown and 0 for hidden. The tween is returned to the
 * caller and not kept here, and the panel's active state is left to the caller too.
 */
#include "ui/framework/FadeUIAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace clamber {
namespace {

engine::CanvasGroup& GroupOf(engine::RectTransform& panel) {
    if (auto* group = panel.gameObject().GetComponent<engine::CanvasGroup>()) {
        return *group;
    }
    // The added group stays on the object, so the next call finds it.
    return panel.gameObject().AddComponent<engine::CanvasGroup>();
}

}  // namespace

void FadeUIAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_hideDuration", _hideDuration);
    binder.Field("_showDuration", _showDuration);
    binder.Field("_ease", _ease);
}

void FadeUIAnimation::Show(engine::RectTransform& panel) {
    GroupOf(panel).SetAlpha(1);
}

void FadeUIAnimation::Hide(engine::RectTransform& panel) {
    GroupOf(panel).SetAlpha(0);
}

std::shared_ptr<engine::Tween> FadeUIAnimation::ShowAnimation(engine::RectTransform& panel) {
    engine::CanvasGroup& group = GroupOf(panel);
    // Starts from 0 whatever the alpha was, so each show runs the full fade.
    group.SetAlpha(0);
    auto tween = engine::Tweens::Fade(group, 1, _showDuration);
    tween->SetEase(_ease).SetUpdate(true);
    return tween;
}

std::shared_ptr<engine::Tween> FadeUIAnimation::HideAnimation(engine::RectTransform& panel) {
    engine::CanvasGroup& group = GroupOf(panel);
    group.SetAlpha(1);
    // With the defaults, 0.3 seconds and linear easing, alpha is 0.5 after 0.15 seconds.
    auto tween = engine::Tweens::Fade(group, 0, _hideDuration);
    tween->SetEase(_ease).SetUpdate(true);
    return tween;
}

}  // namespace clamber
