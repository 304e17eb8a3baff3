/*
 * Switches a button's interactability and its picture's opacity together; a button without a
 * target graphic changes only the first. SwitchOn sets alpha to 1, whatever it was before
 * SwitchOff.
 */
#include "ui/framework/ButtonExtension.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace clamber {

void ButtonExtension::SwitchOn(engine::Button& button) {
    button.SetInteractable(true);
    if (engine::Graphic* picture = button.targetGraphic()) {
        picture->SetAlpha(1);
    }
}

void ButtonExtension::SwitchOff(engine::Button& button, float alphaValue) {
    button.SetInteractable(false);
    if (engine::Graphic* picture = button.targetGraphic()) {
        picture->SetAlpha(alphaValue);
    }
}

}  // namespace clamber
