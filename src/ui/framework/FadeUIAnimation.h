#pragma once

#include "engine/anim/Ease.h"
#include "ui/framework/ScriptableUIAnimation.h"

namespace clamber {

// Fades the panel's group opacity; a panel without a canvas group gets one.
class FadeUIAnimation : public ScriptableUIAnimation {
public:
    void Bind(engine::FieldBinder& binder) override;

    void Show(engine::RectTransform& panel) override;
    void Hide(engine::RectTransform& panel) override;
    std::shared_ptr<engine::Tween> ShowAnimation(engine::RectTransform& panel) override;
    std::shared_ptr<engine::Tween> HideAnimation(engine::RectTransform& panel) override;

private:
    float _hideDuration = 0.3f;
    float _showDuration = 0.3f;
    engine::Ease _ease = engine::Ease::Linear;
};

}  // namespace clamber
