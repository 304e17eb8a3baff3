#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace clamber {

// Where a player coming through a portal with this id appears in the segment.
class PortalReceiver : public engine::Component {
public:
    int32_t PortalId() const { return _portalId; }
    engine::Transform* SpawnPosition() const { return _spawnPosition; }
    void SetParts(int32_t portalId, engine::Transform* spawnPosition) {
        _portalId = portalId;
        _spawnPosition = spawnPosition;
    }

    void Bind(engine::FieldBinder& binder) override;

private:
    int32_t _portalId = 0;
    engine::Transform* _spawnPosition = nullptr;
};

}  // namespace clamber
