#pragma once

#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/physics/RecordHandle.h"

namespace engine {

class Collider2D;
struct BodyRecord;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

inline std::span<const EnumName> EnumNames(RigidbodyType2D) {
    static constexpr EnumName names[] = {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}};
    return names;
}

enum class ForceMode2D { Force, Impulse };

// Puts its object (and the colliders on it and below it) under the physics world's control. Dynamic bodies
// are moved by the simulation; kinematic ones only by velocity and MovePosition; static ones not at all.
// After each step the object's transform takes the simulated pose; a transform moved by anyone else
// teleports the body before the next step or query.
//
// While it takes part, the physics world keeps a record of it (its Box2D body, its colliders, its move
// requests and poses), found by `handle()`.
class Rigidbody2D : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D value);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }

    // The simulated position; a MovePosition request shows only after the step that applies it.
    glm::vec2 position() const;
    // Teleports at once, transform included.
    void SetPosition(glm::vec2 value);
    // Degrees, counter-clockwise.
    float rotation() const;
    void SetRotation(float degrees);

    // Requests the pose for the end of the next simulation step; the body travels there during the step
    // (so it pushes dynamic bodies on the way). The last request before a step wins.
    void MovePosition(glm::vec2 target);
    void MoveRotation(float degrees);

    glm::vec2 velocity() const;
    void SetVelocity(glm::vec2 value);
    // Degrees per second.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);

    float gravityScale() const { return _gravityScale; }
    void SetGravityScale(float value);
    float mass() const { return _mass; }
    void SetMass(float value);
    float linearDrag() const { return _linearDrag; }
    float angularDrag() const { return _angularDrag; }
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool value);
    // Shows the object between its last two simulated poses in frames between steps (drawing only).
    bool interpolate() const { return _interpolate; }
    void SetInterpolate(bool value) { _interpolate = value; }

    // Whether it takes part in the physics world now.
    bool isRegistered() const { return Record() != nullptr; }
    std::vector<Collider2D*> attachedColliders() const;
    RecordHandle<BodyRecord> handle() const { return _handle; }

    void Bind(FieldBinder& binder) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    BodyRecord* Record() const;
    // Its record, once the body was carried to wherever someone moved its transform.
    BodyRecord* SyncedRecord() const;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _gravityScale = 1.0f;
    float _mass = 1.0f;
    float _linearDrag = 0.0f;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _interpolate = false;

    // Kept while unregistered and handed to the body when it is made.
    glm::vec2 _velocity{0.0f};
    float _angularVelocity = 0.0f;  // radians per second
    std::optional<glm::vec2> _keptMove;
    std::optional<float> _keptRotation;  // radians

    RecordHandle<BodyRecord> _handle;
};

}  // namespace engine
