/*
 * Sets a panel's local scale either at once or through a tween that the caller receives and can
 * wait for or stop.
 */
#include "ui/framework/ScaleUIAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/RectTransform.h"

namespace clamber {

void ScaleUIAnimation::Bind(engine::FieldBinder& binder) {
    binder.Field("_hideDuration", _hideDuration);
    binder.Field("_showDuration", _showDuration);
    binder.Field("_showScale", _showScale);
    binder.Field("_hideScale", _hideScale);
    binder.Field("_ease", _ease);
}

void ScaleUIAnimation::Show(engine::RectTransform& panel) {
    panel.transform().SetLocalScale(glm::vec3(_showScale));
}

void ScaleUIAnimation::Hide(engine::RectTransform& panel) {
    panel.transform().SetLocalScale(glm::vec3(_hideScale));
}

std::shared_ptr<engine::Tween> ScaleUIAnimation::ShowAnimation(engine::RectTransform& panel) {
    // The panel drops to zero as soon as this is called, whatever _hideScale is, so the tween
    // grows from nothing.
    panel.transform().SetLocalScale(glm::vec3(0));
    auto tween = engine::Tweens::Scale(panel.transform(), _showScale, _showDuration);
    tween->SetUpdate(true);
    return tween;
}

std::shared_ptr<engine::Tween> ScaleUIAnimation::HideAnimation(engine::RectTransform& panel) {
    // No start scale is set: a panel caught at 0.5 shrinks from there to _hideScale, still over
    // the full _hideDuration.
    auto tween = engine::Tweens::Scale(panel.transform(), _hideScale, _hideDuration);
    tween->SetUpdate(true);
    return tween;
}

}  // namespace clamber
