#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips its object's branch of the UI to its rectangle: nothing outside it is drawn or takes taps (the viewport
// of a scroll view). Clipping is to the rectangle's on-screen bounding box.
class RectMask2D : public Component {};

}  // namespace engine
