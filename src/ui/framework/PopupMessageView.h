#pragma once

#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "ui/framework/IPopupMessageView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class UiImage;
}  // namespace engine

namespace clamber {

// A short notice that pops in, stays a moment and shrinks away, on unscaled time. Its message type picks the
// background picture: red for refusals, the kit's grey, blue and green for ordinary notices.
class PopupMessageView : public engine::Component, public IPopupMessageView {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;

    engine::Task<> Show(EPopupMessageType type, std::string message) override;
    void Hide() override;

private:
    // The picture for a type; none keeps the background as it is.
    const std::shared_ptr<engine::Image>& BackgroundOf(EPopupMessageType type) const;

    engine::RectTransform* _panel = nullptr;
    engine::Text* _text = nullptr;
    engine::UiImage* _background = nullptr;
    std::shared_ptr<engine::Image> _greyBackground;
    std::shared_ptr<engine::Image> _redBackground;
    std::shared_ptr<engine::Image> _blueBackground;
    std::shared_ptr<engine::Image> _greenBackground;
    // Seconds.
    float _showTime = 0.5f;
    float _displayTime = 1.5f;
    float _hideTime = 0.5f;
    std::shared_ptr<engine::Sequence> _animation;
};

}  // namespace clamber
