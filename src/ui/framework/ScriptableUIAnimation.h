#pragma once

#include <memory>

#include "engine/anim/Tween.h"
#include "engine/data/DataAsset.h"

namespace engine {
class RectTransform;
}

namespace clamber {

// How a panel appears and disappears: at once, or as a tween on unscaled time.
class ScriptableUIAnimation : public engine::DataAsset {
public:
    virtual void Show(engine::RectTransform& panel) = 0;
    virtual void Hide(engine::RectTransform& panel) = 0;
    virtual std::shared_ptr<engine::Tween> ShowAnimation(engine::RectTransform& panel) = 0;
    virtual std::shared_ptr<engine::Tween> HideAnimation(engine::RectTransform& panel) = 0;
};

}  // namespace clamber
