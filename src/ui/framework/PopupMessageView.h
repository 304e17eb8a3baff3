#pragma once

#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "ui/framework/IPopupMessageView.h"

namespace engine {
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace clamber {

// A short notice that pops in, stays a moment and shrinks away, on unscaled time.
class PopupMessageView : public engine::Component, public IPopupMessageView {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

    engine::Task<> Show(EPopupMessageType type, std::string message) override;
    void Hide() override;

private:
    engine::RectTransform* _panel = nullptr;
    engine::Text* _text = nullptr;
    // Kept for the designers; the message type doesn't change the toast's look.
    engine::UiImage* _background = nullptr;
    // Seconds.
    float _showTime = 0.5f;
    float _displayTime = 1.5f;
    float _hideTime = 0.5f;
    std::shared_ptr<engine::Sequence> _animation;
};

}  // namespace clamber
