#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One side's view of two solid colliders that began or stopped touching. The receiving side is
// `otherCollider`; `collider` is the one it touched.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the touched collider's body, nullptr for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body
    // Where they touch and the direction from the touched collider towards the receiver; exits carry none.
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};
    int32_t contactCount = 0;
    // The receiver's velocity minus the touched one's during the step they met, before the contact acted.
    glm::vec2 relativeVelocity{0.0f};

    // The touched collider's object.
    GameObject& gameObject() const;
};

}  // namespace engine
