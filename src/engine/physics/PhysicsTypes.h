#pragma once

namespace engine {

// Registers the physics components for scene files: Rigidbody2D and the colliders (also known as Collider2D).
void RegisterPhysicsTypes();

}  // namespace engine
