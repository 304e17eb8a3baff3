#pragma once

#include <string>

#include "engine/core/InputScript.h"

namespace engine {

// Where a player would tap to press the UI element whose object is named `name`: the centre of its rectangle
// as laid out now, in window pixels. Found only where a tap there would press it: in an enabled canvas, active,
// in a branch that takes taps, on the screen, inside its masks, not covered by anything, with something on it or
// above it that takes a press, and interactable when that is a control. Of several objects of that name the
// topmost that can be pressed is taken; when none can, the problem of the topmost is told.
// The locator of input scripts' `press NAME` lines (InputScriptPlayer).
class UiPressLocator {
public:
    static PressPoint Locate(const std::string& name);
};

}  // namespace engine
