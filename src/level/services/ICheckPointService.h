#pragma once

#include <utility>

#include <glm/vec2.hpp>

#include "engine/reactive/IObservable.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace engine {
class Transform;
}

namespace clamber {

class CheckPoint;

// A checkpoint the player touched: the transform to respawn at and the checkpoint itself.
using CheckPointReachedEvent = std::pair<engine::Transform*, CheckPoint*>;

// Where the player respawns within one level run, and the news of a touched checkpoint.
class ICheckPointService {
public:
    virtual ~ICheckPointService() = default;

    virtual engine::IReadOnlyReactiveProperty<glm::vec2>& CheckPointSpawnPosition() = 0;
    virtual engine::IReadOnlyReactiveProperty<bool>& CheckPointActive() = 0;
    virtual engine::IObservable<CheckPointReachedEvent>& CheckPointReached() = 0;

    virtual void ReachCheckPoint(engine::Transform& spawn, CheckPoint& checkPoint) = 0;
    virtual void SaveCheckPoint(glm::vec2 position) = 0;
    virtual void ResetCheckPoint() = 0;
};

}  // namespace clamber
