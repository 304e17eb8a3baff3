#pragma once

#include <cstdint>
#include <memory>

#include "common/ALevelObject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine

namespace clamber {

class ICheckPointService;

// A place to respawn: the first touch of the player in a run reports it; it stays used until a restart from
// scratch unmarks it.
class CheckPoint : public ALevelObject {
public:
    void Construct(std::shared_ptr<ICheckPointService> checkPointService) {
        _checkPointService = std::move(checkPointService);
    }

    engine::IReadOnlyReactiveProperty<bool>& UsedProperty() { return _used; }
    bool Used() const { return _used.Value(); }
    void MarkUsed() { _used.SetValue(true); }
    void UnmarkUsed() { _used.SetValue(false); }
    engine::Transform* SpawnPoint() const { return _spawnPoint; }
    // Seconds on the clock for a run started here.
    int32_t StartTime() const { return _startTime; }

    void SetParts(engine::Collider2D* collider, engine::Transform* spawnPoint, int32_t startTime) {
        _collider = collider;
        _spawnPoint = spawnPoint;
        _startTime = startTime;
    }

    void OnInitialize() override;

    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnPlayerEnter();

    int32_t _startTime = 10;
    engine::Collider2D* _collider = nullptr;
    engine::Transform* _spawnPoint = nullptr;
    engine::ReactiveProperty<bool> _used{false};
    std::shared_ptr<ICheckPointService> _checkPointService;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
