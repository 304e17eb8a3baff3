/*
 * Maps booster effects to the strings the shop uses for them. Terms and product names are separate
 * sets: Coin2X is "booster_coinx2" in one and "double_coins" in the other, so a newly sold effect
 * needs a case in both switches.
 */
#include "ui/level/BoosterTerms.h"

namespace clamber {

std::string BoosterNameTerm(ECharacterEffectType effect) {
    switch (effect) {
        case ECharacterEffectType::Magnet:
            return "booster_magnet";
        case ECharacterEffectType::Coin2X:
            return "booster_coinx2";
        case ECharacterEffectType::Shield:
            return "booster_shield";
        default:
            return "";
    }
}

std::string BoosterDescriptionTerm(ECharacterEffectType effect) {
    // Built from the name term, so Shield gives "booster_shield_d" and renaming a name term moves
    // this one too.
    return BoosterNameTerm(effect) + "_d";
}

std::string BoosterProductName(ECharacterEffectType effect) {
    switch (effect) {
        case ECharacterEffectType::Magnet:
            return "magnet";
        case ECharacterEffectType::Coin2X:
            return "double_coins";
        case ECharacterEffectType::Shield:
            return "shield";
        default:
            return "";
    }
}

}  // namespace clamber
