#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Box2dShapes;
struct ColliderRecord;

// The static bodies that static colliders share. Each holds a bounded number of fixtures (Box2D finds a fixture
// to destroy by walking its body's list), except that a collider with more shapes than that gets one to itself.
// Colliders go onto the newest body while it has room, so placing one costs only its own shapes.
//
// A collider that leaves is out of every query and report at once, but Box2D lets go of its fixtures only when
// its body holds nothing else (then the whole body goes in one call, as when a scene unloads) or, for a body
// still holding others, before the next step.
class GroundBodies {
public:
    static constexpr int32_t kFixturesPerBody = 128;

    GroundBodies(b2World& world, Box2dShapes& shapes) : _world(world), _shapes(shapes) {}

    // Builds the collider's shapes (its record's `toBody` maps them into the world) on a ground body.
    void Place(ColliderRecord& record);
    void Remove(ColliderRecord& record);
    // Destroys the fixtures colliders left on bodies that still hold others. Before each step.
    void Sweep();

    size_t bodyCount() const { return _chunks.size() - _freeChunks.size(); }

private:
    struct Chunk {
        b2Body* body = nullptr;
        int32_t live = 0;  // fixtures of colliders on it
        int32_t left = 0;  // fixtures of colliders that left, waiting for the sweep
    };

    int32_t ChunkFor(int32_t fixtures);
    int32_t NewChunk();
    void Release(int32_t index);

    b2World& _world;
    Box2dShapes& _shapes;
    std::vector<Chunk> _chunks;
    std::vector<int32_t> _freeChunks;
    std::vector<int32_t> _toSweep;
    int32_t _open = -1;  // the chunk that takes new colliders while it has room
};

}  // namespace engine
