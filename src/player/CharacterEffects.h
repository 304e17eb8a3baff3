#pragma once

#include <utility>
#include <vector>

#include "common/ICharacterEffects.h"
#include "engine/reactive/ObservableDictionary.h"
#include "engine/reactive/Subject.h"

namespace clamber {

// Time left per effect, counted down every physics step. Keys once added stay, holding 0 when spent, so the HUD's
// replace events keep flowing for every effect it has seen.
class CharacterEffects final : public ICharacterEffects {
public:
    // Above this an effect is long-lasting (the shield treats those specially).
    static constexpr float kLongLastingSeconds = 1000.0f;
    static constexpr float kMaxSeconds = 10000.0f;

    CharacterEffects();

    ActiveEffectsView ActiveEffects() override { return ActiveEffectsView(_effects); }
    void AddEffectTime(ECharacterEffectType effect, float duration) override;
    void SetEffectTime(ECharacterEffectType effect, float duration) override;
    bool IsEffectActive(ECharacterEffectType effect) const override;
    void ResetAllEffects() override;
    void Tick(float deltaTime) override;
    void CopyEffectsFrom(ICharacterEffects& other) override;
    engine::IObservable<std::pair<ECharacterEffectType, float>>& AddedBooster() override { return _addedBooster; }

private:
    void RemoveConflictingEffects(ECharacterEffectType effect);

    engine::ObservableDictionary<ECharacterEffectType, float> _effects;
    std::vector<std::pair<ECharacterEffectType, ECharacterEffectType>> _conflicts;
    engine::Subject<std::pair<ECharacterEffectType, float>> _addedBooster;
};

}  // namespace clamber
