#pragma once

#include <glm/vec2.hpp>

#include "common/ICharacterEffects.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"

namespace engine {
class Transform;
}

namespace clamber {

// The player as level objects and the level controller see it; level objects find it on a collider's object.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual engine::IObservable<engine::Unit>& OnDead() = 0;
    virtual engine::Transform& PlayerTransform() = 0;
    virtual ICharacterEffects& CharacterEffects() = 0;
    virtual void SetStartPosition(glm::vec2 position) = 0;
};

}  // namespace clamber
