/*
 * Handles the fixtures Box2D reports during ray, point and overlap queries. Each callback maps a
 * fixture back to its collider's record and passes over those without one, such as fixtures a
 * removed collider left behind. The return value tells Box2D how to go on.
 */
#include "engine/physics/QueryCallbacks.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2dShapes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/ContactTracker.h"

namespace engine {
namespace {

bool OnMask(const Collider2D& collider, uint32_t mask) {
    // The layer is a bit number: layer 3 is tested against 8.
    return (mask & (1u << collider.gameObject().layer())) != 0;
}

}  // namespace

float ClosestSolidHit::ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
    ColliderRecord* record = Box2dShapes::RecordOf(*fixture);
    if (record == nullptr || fixture->IsSensor() || !OnMask(*record->collider, _mask)) {
        return -1.0f;  // not ours: look past it
    }
    hit = record->collider;
    hitPoint = point;
    hitNormal = normal;
    hitFraction = fraction;
    // Cuts the ray off at this hit, so later reports can only be as near or nearer and the last
    // one kept is the closest.
    return fraction;
}

bool PointQuery::ReportFixture(b2Fixture* fixture) {
    ColliderRecord* record = Box2dShapes::RecordOf(*fixture);
    if (record != nullptr && OnMask(*record->collider, _mask) && fixture->TestPoint(_point)) {
        found = record->collider;
        // Ends the query at the first match.
        return false;
    }
    return true;
}

bool OverlapQuery::ReportFixture(b2Fixture* fixture) {
    ColliderRecord* other = Box2dShapes::RecordOf(*fixture);
    b2Body* otherBody = fixture->GetBody();
    // Colliders on the same body never pair with each other.
    if (other == nullptr || other == &_scanned || otherBody == _fixture.GetBody()) {
        return true;
    }
    // A pair of two moving colliders is found from both sides; the tracker keeps one.
    if (b2TestOverlap(_fixture.GetShape(), 0, fixture->GetShape(), 0, _fixture.GetBody()->GetTransform(),
                      otherBody->GetTransform())) {
        _tracker.Add(_scanned, *other, _scanned.collider->isTrigger() || other->collider->isTrigger(), &_fixture,
                     fixture);
    }
    return true;
}

}  // namespace engine
