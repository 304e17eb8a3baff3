#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace clamber {

// A way into another segment of the level; the player reads where to when it touches the portal.
class Portal : public engine::Component {
public:
    int32_t TargetLevelSegment() const { return _targetLevelSegment; }
    int32_t TargetPortalId() const { return _targetPortalId; }
    void SetTarget(int32_t targetLevelSegment, int32_t targetPortalId) {
        _targetLevelSegment = targetLevelSegment;
        _targetPortalId = targetPortalId;
    }

    void Bind(engine::FieldBinder& binder) override;

private:
    int32_t _targetLevelSegment = 0;
    int32_t _targetPortalId = 0;
};

}  // namespace clamber
