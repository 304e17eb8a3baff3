#pragma once

#include <cstdint>

class b2Body;
class b2Fixture;
class b2World;

namespace engine {

struct ColliderRecord;

// Makes a collider's shapes into fixtures of a Box2D body and unmakes them. Box2D's broad phase keeps every
// proxy made since its last step in a buffer, and searches all of that buffer for each proxy it destroys: so
// before destroying anything after many were made (a scene that loads and unloads before a step), this lets the
// broad phase take the buffer in first, which keeps both ends of a big scene linear.
class Box2dShapes {
public:
    explicit Box2dShapes(b2World& world) : _world(world) {}

    // How many shapes the collider makes at its record's `toBody` (degenerate ones included).
    static int32_t Count(const ColliderRecord& record);
    // Appends the collider's fixtures on its record's body, leaving out with a warning what Box2D can't hold.
    void Build(ColliderRecord& record);
    // Destroys the record's fixtures (not its body).
    void Unbuild(ColliderRecord& record);
    void DestroyFixture(b2Body& body, b2Fixture& fixture);
    void DestroyBody(b2Body& body);
    // Box2D's step takes in the buffer.
    void OnStep() { _buffered = 0; }

    // The record whose collider made the fixture; nullptr for one left behind by a collider that left (ground
    // bodies let go of those later).
    static ColliderRecord* RecordOf(b2Fixture& fixture);
    static void MarkLeft(b2Fixture& fixture);

private:
    void BeforeDestroying();

    b2World& _world;
    int32_t _buffered = 0;  // proxies made since the broad phase last took its buffer in
};

}  // namespace engine
