#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <cstdint>

namespace engine {

class Collider2D;
class ContactTracker;
struct ColliderRecord;

// What Box2D's queries report, sifted the way ours answer: by layer mask, past triggers where asked, and past
// fixtures that colliders left behind on ground bodies.

// The closest solid fixture on the mask along a ray.
class ClosestSolidHit final : public b2RayCastCallback {
public:
    explicit ClosestSolidHit(uint32_t mask) : _mask(mask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override;

    Collider2D* hit = nullptr;
    b2Vec2 hitPoint;
    b2Vec2 hitNormal;
    float hitFraction = 0.0f;

private:
    uint32_t _mask;
};

// A collider on the mask (triggers included) whose shape holds a point.
class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, uint32_t mask) : _point(point), _mask(mask) {}

    bool ReportFixture(b2Fixture* fixture) override;

    Collider2D* found = nullptr;

private:
    b2Vec2 _point;
    uint32_t _mask;
};

// Collects the shapes overlapping one shape of a scanned collider into the tracker.
class OverlapQuery final : public b2QueryCallback {
public:
    OverlapQuery(ContactTracker& tracker, ColliderRecord& scanned, b2Fixture& fixture)
        : _tracker(tracker), _scanned(scanned), _fixture(fixture) {}

    bool ReportFixture(b2Fixture* fixture) override;

private:
    ContactTracker& _tracker;
    ColliderRecord& _scanned;
    b2Fixture& _fixture;
};

}  // namespace engine
