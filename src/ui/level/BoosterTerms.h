#pragma once

#include <string>

#include "common/ECharacterEffectType.h"

namespace clamber {

// The term of a booster's name ("booster_magnet"), or "" for an effect the shop doesn't sell.
std::string BoosterNameTerm(ECharacterEffectType effect);
// The term of its description: the name's followed by "_d".
std::string BoosterDescriptionTerm(ECharacterEffectType effect);

}  // namespace clamber
