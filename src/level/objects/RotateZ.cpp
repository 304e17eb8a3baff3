/*
 * Turns an object a little further about its z axis every frame.
 */
#include "level/objects/RotateZ.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

void RotateZ::Bind(engine::FieldBinder& binder) {
    binder.Field("_speed", _speed);
}

void RotateZ::Update() {
    float angle = glm::radians(_speed * engine::Time::deltaTime());
    // Multiplying on the right applies the turn in the object's own frame; at a speed of 90, a
    // 0.02 s frame adds 1.8 degrees.
    transform().SetLocalRotation(transform().localRotation() * glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace clamber
