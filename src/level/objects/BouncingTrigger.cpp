/*
 * Listens to the collider on its own object and announces a bounce when something carrying an
 * IPlayer enters it; the jump direction is worked out on request from the pad's current transform.
 * Without a collider at Awake the pad announces nothing, though its direction can still be read.
 */
#include "level/objects/BouncingTrigger.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "common/IPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/physics/Collider2D.h"

namespace clamber {

void BouncingTrigger::Bind(engine::FieldBinder& binder) {
    binder.Field("_customJumpSpeed", _customJumpSpeed);
    binder.Field("_usePlayerDirection", _usePlayerDirection);
    binder.Field("_customDirection", _customDirection);
}

void BouncingTrigger::Awake() {
    auto* collider = gameObject().GetComponent<engine::Collider2D>();
    if (collider == nullptr) {
        return;
    }
    _subscription = collider->OnTriggerEnter().Subscribe([this](engine::Collider2D* const& other) {
        if (other != nullptr && other->gameObject().GetComponent<IPlayer>() != nullptr) {
            _onBounce.OnNext();
        }
    });
}

// Through the whole local-to-world matrix, so a pad scaled unevenly also bends its direction.
glm::vec2 BouncingTrigger::WorldJumpDirection() const {
    // The w of 0 makes this a direction: the pad's rotation and scale apply, its position does
    // not.
    glm::vec3 world = glm::vec3(transform().localToWorldMatrix() * glm::vec4(_customDirection, 0.0f, 0.0f));
    glm::vec2 direction(world);
    float length = glm::length(direction);
    // A pad scaled (2, 1) turns a local (1, 1) into (2, 1), which normalizes to about (0.89,
    // 0.45).
    return length > 0.0f ? direction / length : glm::vec2(0.0f);
}

}  // namespace clamber
