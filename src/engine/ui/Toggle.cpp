/*
 * Keeps an on/off value, flips it on a click and enables the graphic that matches it.
 */
#include "engine/ui/Toggle.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::Bind(FieldBinder& binder) {
    Selectable::Bind(binder);
    binder.Field("_isOn", _isOn);
    binder.Field("_graphic", _graphic);
    binder.Field("_offGraphic", _offGraphic);
}

void Toggle::Awake() {
    Selectable::Awake();
    // Binding writes _isOn directly, so the graphics are matched to the loaded value here, without
    // notifying observers.
    ShowState();
}

void Toggle::SetIsOn(bool value) {
    if (value == _isOn) {
        return;
    }
    // Value and graphics are updated before publishing, so an observer that reads isOn() sees the
    // new state.
    SetIsOnWithoutNotify(value);
    _onValueChanged.OnNext(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    _isOn = value;
    ShowState();
}

void Toggle::SetGraphics(Graphic* on, Graphic* off) {
    _graphic = on;
    _offGraphic = off;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!_isOn);
    }
}

void Toggle::ShowState() {
    if (_graphic != nullptr) {
        _graphic->SetEnabled(_isOn);
    }
    if (_offGraphic != nullptr) {
        _offGraphic->SetEnabled(!_isOn);
    }
}

}  // namespace engine
