/*
 * Copies a Rigidbody2D's settings to its Box2D body. The type goes first because ApplyMass does
 * nothing unless the body is already dynamic.
 */
#include "engine/physics/BodySettings.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/BodyRecord.h"
#include "engine/physics/Box2dConvert.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void BodySettings::Apply(BodyRecord& record) {
    b2Body& b = *record.body;
    const Rigidbody2D& body = *record.rigidbody;
    if (b.GetType() != box2d::ToB2(body.bodyType())) {
        b.SetType(box2d::ToB2(body.bodyType()));
    }
    b.SetGravityScale(body.gravityScale());
    b.SetLinearDamping(body.linearDrag());
    b.SetAngularDamping(body.angularDrag());
    b.SetFixedRotation(body.freezeRotation());
    ApplyMass(record);
}

void BodySettings::ApplyMass(BodyRecord& record) {
    b2Body& b = *record.body;
    if (b.GetType() != b2_dynamicBody) {
        return;
    }
    // Starts again from the fixtures, so repeated calls don't scale an already scaled inertia.
    // Shapes of mass 4 and inertia 2 with a designed mass of 8 give inertia 4; without shape mass
    // the inertia is 0.
    b.ResetMassData();
    b2MassData data;
    b.GetMassData(&data);
    float designed = record.rigidbody->mass();
    float mass = std::isfinite(designed) ? std::max(designed, 1e-4f) : 1.0f;
    data.I = data.mass > 0.0f ? data.I * (mass / data.mass) : 0.0f;
    if (data.mass <= 0.0f) {
        data.center.SetZero();
    }
    data.mass = mass;
    b.SetMassData(&data);
}

}  // namespace engine
