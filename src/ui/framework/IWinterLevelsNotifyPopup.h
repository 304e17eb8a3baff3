#pragma once

#include "ui/framework/IPopup.h"

namespace clamber {

// The notice that the winter levels are open, with a way to their roadmap.
class IWinterLevelsNotifyPopup : public virtual IPopup {};

}  // namespace clamber
