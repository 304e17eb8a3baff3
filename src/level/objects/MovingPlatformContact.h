#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldBinder.h"
#include "level/objects/MovingPlatform.h"

namespace engine {
class Transform;
}

namespace clamber {

// The trigger area where the player attaches to a moving platform, and the point it attaches at.
class MovingPlatformContact : public engine::Component {
public:
    engine::Transform* Center() const { return _center; }
    MovingPlatform* Platform() const { return _platform; }
    void SetParts(engine::Transform* center, MovingPlatform* platform) {
        _center = center;
        _platform = platform;
    }

    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_center", _center);
        binder.Field("_platform", _platform);
    }

private:
    engine::Transform* _center = nullptr;
    MovingPlatform* _platform = nullptr;
};

}  // namespace clamber
