#include "player/CharacterEffects.h"

#include <algorithm>

namespace clamber {

CharacterEffects::CharacterEffects()
    : _conflicts{{ECharacterEffectType::HighJump, ECharacterEffectType::ShortJump},
                 {ECharacterEffectType::Slow, ECharacterEffectType::SpeedUp}} {}

void CharacterEffects::AddEffectTime(ECharacterEffectType effect, float duration) {
    float current = 0;
    _effects.TryGetValue(effect, current);
    const float total = current + duration;
    _effects.Set(effect, total);
    _addedBooster.OnNext({effect, total});
    RemoveConflictingEffects(effect);
}

void CharacterEffects::SetEffectTime(ECharacterEffectType effect, float duration) {
    _effects.Set(effect, duration);
    RemoveConflictingEffects(effect);
}

bool CharacterEffects::IsEffectActive(ECharacterEffectType effect) const {
    float seconds = 0;
    return _effects.TryGetValue(effect, seconds) && seconds != 0;
}

void CharacterEffects::ResetAllEffects() {
    // Keys are copied first: a replace observer may add effects while we walk the dictionary.
    std::vector<ECharacterEffectType> keys;
    for (const auto& [effect, seconds] : _effects) {
        keys.push_back(effect);
    }
    for (ECharacterEffectType effect : keys) {
        _effects.Set(effect, 0);
    }
}

void CharacterEffects::Tick(float deltaTime) {
    std::vector<std::pair<ECharacterEffectType, float>> running;
    for (const auto& [effect, seconds] : _effects) {
        // Negative times are "for good" and never counted down; spent ones stay quiet.
        if (seconds > 0) {
            running.emplace_back(effect, seconds);
        }
    }
    for (const auto& [effect, seconds] : running) {
        _effects.Set(effect, std::clamp(seconds - deltaTime, 0.0f, kMaxSeconds));
    }
}

void CharacterEffects::CopyEffectsFrom(ICharacterEffects& other) {
    // Times are taken over as they are, without cancelling opposites: the source is already consistent, and its
    // spent keys (a SpeedUp always brings a Slow of 0) would otherwise cancel the very effects being carried over.
    // A snapshot first, so copying from ourselves cannot invalidate the walk.
    std::vector<std::pair<ECharacterEffectType, float>> source;
    for (const auto& entry : other.ActiveEffects()) {
        source.emplace_back(entry);
    }
    for (const auto& [effect, seconds] : source) {
        _effects.Set(effect, seconds);
    }
}

void CharacterEffects::RemoveConflictingEffects(ECharacterEffectType effect) {
    for (const auto& [a, b] : _conflicts) {
        if (effect == a) {
            _effects.Set(b, 0);
        } else if (effect == b) {
            _effects.Set(a, 0);
        }
    }
}

}  // namespace clamber
