/*
 * Plays one notice at a time by scaling a panel up, holding it and scaling it down. Show sets the
 * text and picture, ends the previous sequence through Hide, then starts its own and waits for it;
 * `_animation` holds the latest one.
 */
#include "ui/framework/PopupMessageView.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace clamber {

void PopupMessageView::Bind(engine::FieldBinder& binder) {
    binder.Field("_panel", _panel);
    binder.Field("_text", _text);
    binder.Field("_background", _background);
    binder.Field("_greyBackground", _greyBackground);
    binder.Field("_redBackground", _redBackground);
    binder.Field("_blueBackground", _blueBackground);
    binder.Field("_greenBackground", _greenBackground);
    binder.Field("_showTime", _showTime);
    binder.Field("_displayTime", _displayTime);
    binder.Field("_hideTime", _hideTime);
}

void PopupMessageView::Awake() {
    // Hidden until the first Show, whose tween grows the panel from this scale.
    _panel->transform().SetLocalScale(glm::vec3(0));
}

void PopupMessageView::OnDestroy() {
    if (_animation != nullptr) {
        _animation->Kill();
        _animation = nullptr;
    }
}

engine::Task<> PopupMessageView::Show(EPopupMessageType type, std::string message) {
    _text->SetText(std::move(message));
    // A type without a picture keeps the one set by an earlier message.
    if (_background != nullptr && BackgroundOf(type) != nullptr) {
        _background->SetSprite(BackgroundOf(type));
    }
    // Two live sequences would both drive the panel's scale, so the old one ends first.
    Hide();
    auto sequence = engine::Tweens::Sequence();
    // With the default times a message takes 0.5 + 1.5 + 0.5 = 2.5 seconds.
    sequence->Append(engine::Tweens::Scale(_panel->transform(), 1.0f, _showTime))
        .AppendInterval(_displayTime)
        .Append(engine::Tweens::Scale(_panel->transform(), 0.0f, _hideTime));
    // Keeps the message moving while the game's time scale is 0.
    sequence->SetUpdate(true);
    _animation = sequence;
    co_await sequence->ToTask();
}

const std::shared_ptr<engine::Image>& PopupMessageView::BackgroundOf(EPopupMessageType type) const {
    switch (type) {
        case EPopupMessageType::Red:
            return _redBackground;
        case EPopupMessageType::Blue:
            return _blueBackground;
        case EPopupMessageType::Green:
            return _greenBackground;
        case EPopupMessageType::Grey:
            break;
    }
    return _greyBackground;
}

void PopupMessageView::Hide() {
    // Emptied before completing, so code that runs on completion doesn't find the old sequence
    // here.
    std::shared_ptr<engine::Sequence> running = std::move(_animation);
    if (running != nullptr && running->IsActive()) {
        running->Complete();
    }
}

}  // namespace clamber
