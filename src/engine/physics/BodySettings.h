#pragma once

namespace engine {

struct BodyRecord;

// Hands a Rigidbody2D's designer settings to its Box2D body.
class BodySettings {
public:
    // Type, gravity scale, drags and frozen rotation, then the mass.
    static void Apply(BodyRecord& record);
    // The designer's mass wins over the shapes' areas; their shape still decides the inertia. Dynamic bodies only.
    static void ApplyMass(BodyRecord& record);
};

}  // namespace engine
