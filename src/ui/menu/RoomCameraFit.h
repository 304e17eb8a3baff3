#pragma once

#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace clamber {

// Keeps the room's camera showing at least `_minWidth` by `_minHeight` world units of the z = 0 plane, so the
// character keeps its share of the picture from a wide landscape screen to a tall portrait phone.
class RoomCameraFit : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void LateUpdate() override;

    // The vertical field of view (degrees) for a screen of that aspect (width over height).
    float FieldOfViewFor(float aspect) const;

private:
    engine::Camera* _camera = nullptr;
    float _minWidth = 8;
    float _minHeight = 9;
};

}  // namespace clamber
