#pragma once

#include "ui/framework/IPopup.h"

namespace clamber {

// The daily reward's popup, by which the services below the screens ask the popup service for it.
class IDailyRewardPopup : public virtual IPopup {};

}  // namespace clamber
