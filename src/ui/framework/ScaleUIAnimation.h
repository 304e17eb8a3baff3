#pragma once

#include "engine/anim/Ease.h"
#include "ui/framework/ScriptableUIAnimation.h"

namespace clamber {

// Scales the panel uniformly. The designer's ease is kept for the files but the tweens use the default ease,
// which is how the panels have always moved.
class ScaleUIAnimation : public ScriptableUIAnimation {
public:
    void Bind(engine::FieldBinder& binder) override;

    void Show(engine::RectTransform& panel) override;
    void Hide(engine::RectTransform& panel) override;
    std::shared_ptr<engine::Tween> ShowAnimation(engine::RectTransform& panel) override;
    std::shared_ptr<engine::Tween> HideAnimation(engine::RectTransform& panel) override;

private:
    float _hideDuration = 0.3f;
    float _showDuration = 0.3f;
    float _showScale = 1;
    float _hideScale = 0;
    engine::Ease _ease = engine::Ease::Linear;
};

}  // namespace clamber
