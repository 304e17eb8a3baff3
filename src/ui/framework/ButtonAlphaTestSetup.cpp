/*
 * On waking, sets the hit-test alpha threshold of the object's image to 0.1; an object without a
 * UiImage is left alone.
 */
#include "ui/framework/ButtonAlphaTestSetup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiImage.h"

namespace clamber {

void ButtonAlphaTestSetup::Awake() {
    if (auto* picture = gameObject().GetComponent<engine::UiImage>()) {
        picture->SetAlphaHitTestMinimumThreshold(kAlphaThreshold);
    }
}

}  // namespace clamber
