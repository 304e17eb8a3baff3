/*
 * Routes booster starts and stops to the indicator of the effect concerned. Both calls look it up
 * through IndicatorOf, so the mapping lives in one place, and each indicator runs its own
 * countdown independently of the others.
 */
#include "ui/level/BoostersUI.h"

#include "engine/data/FieldBinder.h"
#include "ui/level/BoosterUIAnimation.h"

namespace clamber {

void BoostersUI::Bind(engine::FieldBinder& binder) {
    binder.Field("_X2Coins", _X2Coins);
    binder.Field("_magnet", _magnet);
    binder.Field("_X3Jump", _X3Jump);
    binder.Field("_shield", _shield);
}

void BoostersUI::StartAnimationByBooster(std::pair<ECharacterEffectType, float> booster) {
    // An effect without an indicator, or one whose field is unbound, is ignored.
    if (BoosterUIAnimation* indicator = IndicatorOf(booster.first)) {
        indicator->PlayAnimation(booster.second);
    }
}

void BoostersUI::StopAnimation(ECharacterEffectType effect) {
    if (BoosterUIAnimation* indicator = IndicatorOf(effect)) {
        indicator->StopAnimation();
    }
}

BoosterUIAnimation* BoostersUI::IndicatorOf(ECharacterEffectType effect) const {
    switch (effect) {
        case ECharacterEffectType::X3Jump:
            return _X3Jump;
        case ECharacterEffectType::Magnet:
            return _magnet;
        case ECharacterEffectType::Coin2X:
            return _X2Coins;
        case ECharacterEffectType::Shield:
            return _shield;
        // A new effect with an indicator needs a case here, a field and a line in Bind.
        default:
            return nullptr;
    }
}

}  // namespace clamber
