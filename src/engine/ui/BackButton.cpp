/*
 * Turns a back action into a click on _button, for which Awake takes the Button of its own game
 * object when none was set before; without one, OnBack does nothing.
 */
#include "engine/ui/BackButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void BackButton::Bind(FieldBinder& binder) {
    binder.Field("_button", _button);
}

void BackButton::Awake() {
    RectTransform::Of(gameObject());
    if (_button == nullptr) {
        _button = gameObject().GetComponent<Button>();
    }
}

void BackButton::OnBack() {
    if (_button != nullptr) {
        _button->Click();
    }
}

}  // namespace engine
