#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/Affine2.h"

struct b2AABB;
struct b2Vec2;

namespace engine {

struct ColliderRecord;

// Static colliders that keep moving (those on a body of their own) are moved in Box2D only when something is
// about to look where they are or were: a query whose box meets theirs, the contact scan near them, a step
// with dynamic bodies in it. Moving a body of many shapes costs a broad-phase update per shape, and a turning
// or shuttling surface far from the player would otherwise pay it every step for nobody.
//
// Nothing can tell: a query first moves the colliders whose old or new place its box meets (a ray is cast first
// and, only if it got as far as such a place, cast again after they moved), and the rest are out of its reach in
// both places (Box2D's boxes of a shape never stray more than five fattening margins from the shape, so its
// stale proxies can't be met either).
class DeferredMoves {
public:
    // The collider's body is to be at `pose`; moved later, or at once if it is there already.
    void Defer(ColliderRecord& record, const Pose2& pose);
    // Its body is going (or being rebuilt): it waits no more.
    void Forget(ColliderRecord& record);
    // Its shapes were made again while it waits: their reach may have changed.
    void Refresh(ColliderRecord& record);
    // Moves every waiting collider whose old or new place meets the box, or the segment (a ray; true when any
    // moved).
    void MoveTouching(const b2AABB& box);
    bool MoveCrossedBy(const b2Vec2& from, const b2Vec2& to);
    void MoveAll();
    // Moves this one if it waits.
    void Move(ColliderRecord& record);

    bool empty() const { return _waiting.empty(); }

private:
    struct Waiting {
        ColliderRecord* record;
        float lower[2];  // the box of both places, old and new
        float upper[2];
    };

    void Measure(Waiting& waiting) const;
    static bool Crosses(const Waiting& waiting, const b2Vec2& from, const b2Vec2& to);
    void MoveAt(size_t index);

    std::vector<Waiting> _waiting;
};

}  // namespace engine
