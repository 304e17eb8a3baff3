#pragma once

#include "ui/framework/IPopup.h"

namespace clamber {

// Tells the player a new skin was won; closing it (its go-to-shop button) leads to the shop.
class INewSkinPopup : public virtual IPopup {};

}  // namespace clamber
