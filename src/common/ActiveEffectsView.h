#pragma once

#include "common/ECharacterEffectType.h"
#include "engine/core/GameError.h"
#include "engine/reactive/ObservableDictionary.h"

namespace clamber {

// Read-only access to the character's effect times (seconds left per effect): readers may enumerate, look up and
// observe, but only the effects' owner changes them.
class ActiveEffectsView {
public:
    using Dictionary = engine::ObservableDictionary<ECharacterEffectType, float>;

    explicit ActiveEffectsView(Dictionary& effects) : _effects(&effects) {}

    // Enumerates in the order of the effect numbers.
    Dictionary::Map::const_iterator begin() const { return _effects->begin(); }
    Dictionary::Map::const_iterator end() const { return _effects->end(); }
    size_t Count() const { return _effects->Count(); }
    bool ContainsKey(ECharacterEffectType effect) const { return _effects->ContainsKey(effect); }
    bool TryGetValue(ECharacterEffectType effect, float& seconds) const {
        return _effects->TryGetValue(effect, seconds);
    }

    float operator[](ECharacterEffectType effect) const {
        float seconds = 0;
        if (!_effects->TryGetValue(effect, seconds)) {
            throw engine::GameError("The given key was not present in the dictionary");
        }
        return seconds;
    }

    engine::IObservable<engine::DictionaryAddEvent<ECharacterEffectType, float>>& ObserveAdd() const {
        return _effects->ObserveAdd();
    }
    engine::IObservable<engine::DictionaryReplaceEvent<ECharacterEffectType, float>>& ObserveReplace() const {
        return _effects->ObserveReplace();
    }

private:
    Dictionary* _effects;
};

}  // namespace clamber
