#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

struct UiDrawContext;

// The picture of the keys' focus: a rounded ring just outside the focused control, a white band inside an
// orange one with a dark rim, so it shows on light panels and on orange buttons alike.
class FocusRing {
public:
    // `box` in canvas world space; sizes follow the canvas scale in the context.
    static void Draw(const UiDrawContext& context, const UiRect& box);
};

}  // namespace engine
