#include "engine/physics/GroundBodies.h"

#include <box2d/box2d.h>

#include "engine/physics/Box2dShapes.h"
#include "engine/physics/ColliderRecord.h"

namespace engine {

void GroundBodies::Place(ColliderRecord& record) {
    int32_t count = Box2dShapes::Count(record);
    if (count == 0) {
        return;  // nothing to place; it has no body until it has shapes
    }
    int32_t index = ChunkFor(count);
    Chunk& chunk = _chunks[static_cast<size_t>(index)];
    record.body = chunk.body;
    _shapes.Build(record);
    if (record.fixtures.empty()) {
        record.body = nullptr;  // every shape was degenerate
        if (chunk.live == 0) {
            Release(index);
        }
        return;
    }
    record.groundChunk = index;
    chunk.live += static_cast<int32_t>(record.fixtures.size());
}

void GroundBodies::Remove(ColliderRecord& record) {
    if (record.groundChunk < 0) {
        return;
    }
    auto index = static_cast<size_t>(record.groundChunk);
    Chunk& chunk = _chunks[index];
    auto count = static_cast<int32_t>(record.fixtures.size());
    for (b2Fixture* fixture : record.fixtures) {
        Box2dShapes::MarkLeft(*fixture);
    }
    record.fixtures.clear();
    record.reach = 0.0f;
    record.body = nullptr;
    record.groundChunk = -1;
    chunk.live -= count;
    if (chunk.live > 0) {
        if (chunk.left == 0 && count > 0) {
            _toSweep.push_back(static_cast<int32_t>(index));
        }
        chunk.left += count;
        return;
    }
    Release(static_cast<int32_t>(index));
}

void GroundBodies::Sweep() {
    for (int32_t index : _toSweep) {
        Chunk& chunk = _chunks[static_cast<size_t>(index)];
        if (chunk.body == nullptr || chunk.left == 0) {
            continue;  // gone as a whole since
        }
        // From the head: each one left behind is found after the ones still there before it.
        for (b2Fixture* fixture = chunk.body->GetFixtureList(); fixture != nullptr;) {
            b2Fixture* next = fixture->GetNext();
            if (Box2dShapes::RecordOf(*fixture) == nullptr) {
                _shapes.DestroyFixture(*chunk.body, *fixture);
            }
            fixture = next;
        }
        chunk.left = 0;
    }
    _toSweep.clear();
}

int32_t GroundBodies::ChunkFor(int32_t fixtures) {
    if (fixtures > kFixturesPerBody) {
        return NewChunk();  // alone on a body of its own size; the open one stays open
    }
    if (_open < 0 || _chunks[static_cast<size_t>(_open)].live + fixtures > kFixturesPerBody) {
        _open = NewChunk();
    }
    return _open;
}

void GroundBodies::Release(int32_t index) {
    Chunk& chunk = _chunks[static_cast<size_t>(index)];
    _shapes.DestroyBody(*chunk.body);  // with whatever colliders left on it, in one go
    chunk = Chunk{};
    _freeChunks.push_back(index);
    if (_open == index) {
        _open = -1;
    }
}

int32_t GroundBodies::NewChunk() {
    int32_t index = 0;
    if (_freeChunks.empty()) {
        index = static_cast<int32_t>(_chunks.size());
        _chunks.emplace_back();
    } else {
        index = _freeChunks.back();
        _freeChunks.pop_back();
    }
    b2BodyDef def;
    _chunks[static_cast<size_t>(index)].body = _world.CreateBody(&def);
    return index;
}

}  // namespace engine
