#pragma once

namespace clamber {

// Marks the object that carries the character's effects (the player), for pieces that look for it.
class ICharacterEffectsContainer {
public:
    virtual ~ICharacterEffectsContainer() = default;
};

}  // namespace clamber
