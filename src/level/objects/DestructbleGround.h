#pragma once

#include "engine/core/Component.h"

namespace clamber {

// Marks ground that level data calls destructible; nothing reads it yet, but level files place it.
class DestructbleGround : public engine::Component {};

}  // namespace clamber
