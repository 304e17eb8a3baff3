#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "level/services/ICheckPointService.h"

namespace clamber {

class CheckPointService final : public ICheckPointService {
public:
    engine::IReadOnlyReactiveProperty<glm::vec2>& CheckPointSpawnPosition() override {
        return _checkPointSpawnPosition;
    }
    engine::IReadOnlyReactiveProperty<bool>& CheckPointActive() override { return _checkPointActive; }
    engine::IObservable<CheckPointReachedEvent>& CheckPointReached() override { return _checkPointReached; }

    void ReachCheckPoint(engine::Transform& spawn, CheckPoint& checkPoint) override;
    // The position is set before activity, so a watcher of activity reads the new spawn point.
    void SaveCheckPoint(glm::vec2 position) override;
    // The spawn point is kept: only activity decides whether the player uses it.
    void ResetCheckPoint() override;

private:
    engine::ReactiveProperty<bool> _checkPointActive{false};
    engine::ReactiveProperty<glm::vec2> _checkPointSpawnPosition{glm::vec2(0.0f)};
    engine::Subject<CheckPointReachedEvent> _checkPointReached;
};

}  // namespace clamber
