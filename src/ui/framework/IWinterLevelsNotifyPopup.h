#pragma once

#include "ui/framework/IPopup.h"

namespace clamber {

// The one-time notice of the winter roadmap, by which the services below the screens ask the popup service
// for it.
class IWinterLevelsNotifyPopup : public virtual IPopup {};

}  // namespace clamber
