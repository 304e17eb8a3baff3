#include "level/objects/CheckPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"
#include "level/objects/PlayerTouch.h"
#include "level/services/ICheckPointService.h"

namespace clamber {

void CheckPoint::Bind(engine::FieldBinder& binder) {
    binder.Field("_startTime", _startTime);
    binder.Field("_collider", _collider);
    binder.Field("_spawnPoint", _spawnPoint);
}

void CheckPoint::OnInitialize() {
    _subscriptions.Clear();
    if (_collider == nullptr) {
        return;
    }
    SubscribePlayerEnter(*_collider, _subscriptions, [this] { OnPlayerEnter(); });
}

void CheckPoint::OnPlayerEnter() {
    if (_used.Value() || _checkPointService == nullptr) {
        return;
    }
    // A checkpoint without its spawn point would respawn the player nowhere: it is the level's fault, not a
    // reason to end the run.
    if (_spawnPoint == nullptr) {
        engine::Log::Error("CheckPoint {} has no spawn point", gameObject().name());
        return;
    }
    _checkPointService->ReachCheckPoint(*_spawnPoint, *this);
    _used.SetValue(true);
}

}  // namespace clamber
