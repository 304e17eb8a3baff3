#include "engine/physics/Box2dShapes.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <span>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Box2dConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

using box2d::IsFinite;
using box2d::ToB2;

// A destruction scans at most this much of the broad phase's buffer.
constexpr int32_t kMaxBuffered = 256;

// Turns a collider's shapes into fixtures of its body, dropping shapes Box2D can't hold.
class FixtureSink final : public ShapeSink {
public:
    explicit FixtureSink(ColliderRecord& record) : _record(record) {
        const Collider2D& collider = *record.collider;
        _def.density = collider.density();
        _def.friction = collider.friction();
        _def.restitution = collider.bounciness();
        _def.isSensor = collider.isTrigger();
        _def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
    }

    void AddCircle(glm::vec2 centre, float radius) override {
        if (!IsFinite(centre) || !(radius > 0.0f) || !std::isfinite(radius)) {
            ++skipped;
            return;
        }
        b2CircleShape shape;
        shape.m_p = ToB2(centre);
        shape.m_radius = radius;
        Create(shape, glm::length(centre) + radius);
    }

    void AddPolygon(std::span<const glm::vec2> corners) override {
        ConvexHull hull = ConvexHull::Of(corners);
        if (hull.empty()) {
            ++skipped;
            return;
        }
        b2Vec2 points[ConvexHull::kMaxCorners];
        float farthest = 0.0f;
        for (int32_t i = 0; i < hull.count; ++i) {
            points[i] = ToB2(hull.corners[static_cast<size_t>(i)]);
            farthest = std::max(farthest, glm::length(hull.corners[static_cast<size_t>(i)]));
        }
        b2PolygonShape shape;
        shape.Set(points, hull.count);
        Create(shape, farthest + shape.m_radius);
    }

    void AddEdge(glm::vec2 a, glm::vec2 b) override {
        if (!IsFinite(a) || !IsFinite(b) || b2DistanceSquared(ToB2(a), ToB2(b)) <= 1e-12f) {
            ++skipped;
            return;
        }
        b2EdgeShape shape;
        shape.SetTwoSided(ToB2(a), ToB2(b));
        Create(shape, std::max(glm::length(a), glm::length(b)) + shape.m_radius);
    }

    int32_t skipped = 0;

private:
    // `reach`: how far the shape reaches from the body's origin.
    void Create(const b2Shape& shape, float reach) {
        _def.shape = &shape;
        _record.fixtures.push_back(_record.body->CreateFixture(&_def));
        _record.reach = std::max(_record.reach, reach);
    }

    ColliderRecord& _record;
    b2FixtureDef _def;
};

class ShapeCounter final : public ShapeSink {
public:
    void AddCircle(glm::vec2, float) override { ++count; }
    void AddPolygon(std::span<const glm::vec2>) override { ++count; }
    void AddEdge(glm::vec2, glm::vec2) override { ++count; }

    int32_t count = 0;
};

}  // namespace

int32_t Box2dShapes::Count(const ColliderRecord& record) {
    ShapeCounter counter;
    record.collider->BuildShapes(record.toBody, counter);
    return counter.count;
}

void Box2dShapes::Build(ColliderRecord& record) {
    size_t before = record.fixtures.size();
    FixtureSink sink(record);
    record.collider->BuildShapes(record.toBody, sink);
    _buffered += static_cast<int32_t>(record.fixtures.size() - before);
    if (sink.skipped > 0) {
        Log::Warning("{} on {}: {} degenerate shape(s) left out", TypeRegistry::Current().NameOf(*record.collider),
                     record.collider->gameObject().name(), sink.skipped);
    }
}

void Box2dShapes::Unbuild(ColliderRecord& record) {
    BeforeDestroying();
    // Newest first: Box2D keeps the newest at the head of the body's list, so each is found at once.
    for (auto it = record.fixtures.rbegin(); it != record.fixtures.rend(); ++it) {
        record.body->DestroyFixture(*it);
    }
    record.fixtures.clear();
    record.reach = 0.0f;
}

void Box2dShapes::DestroyFixture(b2Body& body, b2Fixture& fixture) {
    BeforeDestroying();
    body.DestroyFixture(&fixture);
}

void Box2dShapes::DestroyBody(b2Body& body) {
    BeforeDestroying();
    _world.DestroyBody(&body);
}

ColliderRecord* Box2dShapes::RecordOf(b2Fixture& fixture) {
    return reinterpret_cast<ColliderRecord*>(fixture.GetUserData().pointer);
}

void Box2dShapes::MarkLeft(b2Fixture& fixture) {
    fixture.GetUserData().pointer = 0;
}

void Box2dShapes::BeforeDestroying() {
    if (_buffered <= kMaxBuffered) {
        return;
    }
    // What the next step would do first: pair the new proxies up and empty the buffer. Box2D only lends its
    // contact manager out const, though the world is ours and not const.
    const_cast<b2ContactManager&>(_world.GetContactManager()).FindNewContacts();
    _buffered = 0;
}

}  // namespace engine
