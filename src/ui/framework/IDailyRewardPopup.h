#pragma once

#include "ui/framework/IPopup.h"

namespace clamber {

// The daily reward: take it when it is available.
class IDailyRewardPopup : public virtual IPopup {};

}  // namespace clamber
