/*
 * Turns pointer, focus and interactable input into one visual state and shows it as a tint on the
 * target graphic and an offset on the rectangle. Pointer handlers and focus changes update
 * counters or a flag and then call RefreshVisuals, which derives the state afresh through
 * currentState and starts a fade when it differs from the one shown. Update advances the fade
 * clock on unscaled time and calls the same method. Disabling clears the input state and the
 * visuals, so enabling starts from a clean slate.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void ColorBlock::Bind(FieldBinder& binder) {
    binder.Field("normalColor", normalColor);
    binder.Field("highlightedColor", highlightedColor);
    binder.Field("pressedColor", pressedColor);
    binder.Field("disabledColor", disabledColor);
    binder.Field("colorMultiplier", colorMultiplier);
    binder.Field("fadeDuration", fadeDuration);
}

void Selectable::Bind(FieldBinder& binder) {
    binder.Field("_interactable", _interactable);
    binder.Field("_transition", _transition);
    binder.Field("_colors", _colors);
    binder.Field("_targetGraphic", _targetGraphic);
    binder.Field("_pressedOffset", _pressedOffset);
    binder.Field("_selectOnLeft", _selectOnLeft);
    binder.Field("_selectOnRight", _selectOnRight);
    binder.Field("_selectOnUp", _selectOnUp);
    binder.Field("_selectOnDown", _selectOnDown);
    binder.Field("_selectFirst", _selectFirst);
}

void Selectable::Awake() {
    RectTransform::Of(gameObject());
    // A graphic assigned beforehand wins; the one on the same object is only the fallback, and
    // there may be none.
    if (_targetGraphic == nullptr) {
        _targetGraphic = gameObject().GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    _pointersDown = 0;
    _pointersInside = 0;
    RefreshVisuals(true);
}

void Selectable::OnDisable() {
    _focused = false;
    _pointersDown = 0;
    _pointersInside = 0;
    if (_targetGraphic != nullptr && _transition == SelectableTransition::ColorTint) {
        // White is the neutral tint, so the graphic shows its own colour while this component is
        // off.
        _targetGraphic->SetTint(Color::White());
    }
    if (auto* rect = gameObject().GetComponent<RectTransform>()) {
        rect->SetVisualOffset({0, 0});
    }
    // Makes the next refresh treat its state as new even if it equals _shownState; otherwise the
    // tint target and offset cleared here would not be set up again.
    _shownOnce = false;
}

// Polling also picks up changes that trigger no refresh themselves, such as SetInteractable or a
// canvas group switching off.
void Selectable::Update() {
    _fadeElapsed += Time::unscaledDeltaTime();
    RefreshVisuals(false);
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::Evaluate(gameObject()).interactable;
}

// The order of the tests is the priority: disabled beats pressed, which beats highlighted. A press
// dragged off the control drops to Normal, or to Highlighted if it has focus, and returns to
// Pressed when the pointer comes back still held.
SelectionState Selectable::currentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (_pointersDown > 0 && _pointersInside > 0) {
        return SelectionState::Pressed;
    }
    if (_pointersInside > 0 || _focused) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

Color Selectable::TintFor(SelectionState state) const {
    Color tint = _colors.normalColor;
    switch (state) {
        case SelectionState::Highlighted:
            tint = _colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = _colors.pressedColor;
            break;
        case SelectionState::Disabled:
            tint = _colors.disabledColor;
            break;
        case SelectionState::Normal:
            break;
    }
    // Scales alpha as well and caps each channel at 1: with a multiplier of 2, a pressed 0.78
    // becomes 1 and a disabled alpha of 0.5 becomes 1.
    const float m = _colors.colorMultiplier;
    return {std::min(1.0f, tint.r * m), std::min(1.0f, tint.g * m), std::min(1.0f, tint.b * m),
            std::min(1.0f, tint.a * m)};
}

void Selectable::RefreshVisuals(bool instant) {
    const SelectionState state = currentState();
    if (!_shownOnce || state != _shownState) {
        // Starts from the tint on screen, not the old state's colour, so a change in the middle of
        // a fade goes on without a jump.
        _fadeFrom = _targetGraphic != nullptr ? _targetGraphic->tint() : Color::White();
        _fadeTo = TintFor(state);
        _fadeElapsed = 0;
        _shownState = state;
        // The offset switches at once rather than fading, and before the transition check below,
        // so it also works with transition None.
        if (auto* rect = gameObject().GetComponent<RectTransform>()) {
            rect->SetVisualOffset(state == SelectionState::Pressed ? _pressedOffset : glm::vec2(0.0f));
        }
        if (!_shownOnce) {
            instant = true;
        }
        _shownOnce = true;
    }
    if (_targetGraphic == nullptr || _transition != SelectableTransition::ColorTint) {
        return;
    }
    // A duration of zero or less goes straight to the target and avoids the division. With 0.1 s,
    // 0.025 s after a change from 1.0 to 0.78, t is 0.25 and the channel 0.945.
    const float t = instant || _colors.fadeDuration <= 0 ? 1.0f : std::min(1.0f, _fadeElapsed / _colors.fadeDuration);
    _targetGraphic->SetTint(Lerp(_fadeFrom, _fadeTo, t));
}

Selectable* Selectable::explicitNeighbour(MoveDirection direction) const {
    switch (direction) {
        case MoveDirection::Left:
            return _selectOnLeft.get();
        case MoveDirection::Right:
            return _selectOnRight.get();
        case MoveDirection::Up:
            return _selectOnUp.get();
        case MoveDirection::Down:
            return _selectOnDown.get();
    }
    return nullptr;
}

void Selectable::SetExplicitNeighbour(MoveDirection direction, Selectable* neighbour) {
    switch (direction) {
        case MoveDirection::Left:
            _selectOnLeft = neighbour;
            break;
        case MoveDirection::Right:
            _selectOnRight = neighbour;
            break;
        case MoveDirection::Up:
            _selectOnUp = neighbour;
            break;
        case MoveDirection::Down:
            _selectOnDown = neighbour;
            break;
    }
}

void Selectable::SetFocused(bool value) {
    if (_focused != value) {
        _focused = value;
        RefreshVisuals(false);
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    ++_pointersDown;
    RefreshVisuals(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Stops at zero because enabling and disabling reset the count while a pointer may still be
    // held. Its late release would otherwise leave -1, and the next press would only reach 0 and
    // not show.
    _pointersDown = std::max(0, _pointersDown - 1);
    RefreshVisuals(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    ++_pointersInside;
    RefreshVisuals(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointersInside = std::max(0, _pointersInside - 1);
    RefreshVisuals(false);
}

}  // namespace engine
