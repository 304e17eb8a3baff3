#pragma once

#include <utility>

#include "common/ECharacterEffectType.h"
#include "engine/core/Component.h"

namespace clamber {

class BoosterUIAnimation;

// The HUD's booster indicators: triple jump, magnet, double coins and shield. Other effects have none.
class BoostersUI : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    // (effect, seconds it runs from now).
    void StartAnimationByBooster(std::pair<ECharacterEffectType, float> booster);
    void StopAnimation(ECharacterEffectType effect);

private:
    BoosterUIAnimation* IndicatorOf(ECharacterEffectType effect) const;

    BoosterUIAnimation* _X2Coins = nullptr;
    BoosterUIAnimation* _magnet = nullptr;
    BoosterUIAnimation* _X3Jump = nullptr;
    BoosterUIAnimation* _shield = nullptr;
};

}  // namespace clamber
