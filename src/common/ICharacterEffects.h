#pragma once

#include <utility>

#include "common/ECharacterEffectType.h"
#include "engine/reactive/IObservable.h"
#include "common/ActiveEffectsView.h"

namespace clamber {

// The character's timed effects. Times are seconds of game time; a negative time counts as active for good.
class ICharacterEffects {
public:
    virtual ~ICharacterEffects() = default;

    virtual ActiveEffectsView ActiveEffects() = 0;
    // Adds to the time left, announces the new total on AddedBooster and cancels the effect's opposite.
    virtual void AddEffectTime(ECharacterEffectType effect, float duration) = 0;
    // Replaces the time left and cancels the effect's opposite.
    virtual void SetEffectTime(ECharacterEffectType effect, float duration) = 0;
    virtual bool IsEffectActive(ECharacterEffectType effect) const = 0;
    virtual void ResetAllEffects() = 0;
    // The countdown of one physics step.
    virtual void Tick(float deltaTime) = 0;
    virtual void CopyEffectsFrom(ICharacterEffects& other) = 0;
    // (effect, its time after the addition), for the HUD's booster indicators.
    virtual engine::IObservable<std::pair<ECharacterEffectType, float>>& AddedBooster() = 0;
};

}  // namespace clamber
