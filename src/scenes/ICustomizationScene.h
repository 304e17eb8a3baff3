#pragma once

#include "scenes/ISpecialScene.h"

namespace clamber {

// The menu's customization room.
class ICustomizationScene : public ISpecialScene {};

}  // namespace clamber
