#pragma once

#include <string>

#include "common/ECharacterEffectType.h"

namespace clamber {

// The term of a booster's name ("booster_magnet"), or "" for an effect the shop doesn't sell.
std::string BoosterNameTerm(ECharacterEffectType effect);
// The term of its description: the name's followed by "_d".
std::string BoosterDescriptionTerm(ECharacterEffectType effect);
// The name its shop card's objects go by ("magnet", "double_coins", "shield"), or "" as above.
std::string BoosterProductName(ECharacterEffectType effect);

}  // namespace clamber
