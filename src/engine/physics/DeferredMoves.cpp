#include "engine/physics/DeferredMoves.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Box2dConvert.h"
#include "engine/physics/ColliderRecord.h"

namespace engine {
namespace {

// Box2D keeps a shape's proxy box when it still holds the shape and is at most four margins wider than a
// fresh one (itself one margin wider than the shape).
constexpr float kStaleSlack = 5.0f * b2_aabbExtension;
// Relative slack for the rounding of the tests below.
constexpr float kRounding = 1e-5f;

}  // namespace

void DeferredMoves::Defer(ColliderRecord& record, const Pose2& pose) {
    record.pendingPose = pose;
    if (box2d::ToGlm(record.body->GetPosition()) == pose.position && record.body->GetAngle() == pose.angle) {
        Forget(record);  // back where Box2D has it
        return;
    }
    if (record.waitingSlot < 0) {
        record.waitingSlot = static_cast<int32_t>(_waiting.size());
        _waiting.push_back(Waiting{&record, {}, {}});
    }
    Measure(_waiting[static_cast<size_t>(record.waitingSlot)]);
}

void DeferredMoves::Forget(ColliderRecord& record) {
    if (record.waitingSlot < 0) {
        return;
    }
    auto slot = static_cast<size_t>(record.waitingSlot);
    record.waitingSlot = -1;
    _waiting[slot] = _waiting.back();
    _waiting.pop_back();
    if (slot < _waiting.size()) {
        _waiting[slot].record->waitingSlot = static_cast<int32_t>(slot);
    }
}

void DeferredMoves::Refresh(ColliderRecord& record) {
    if (record.waitingSlot >= 0) {
        Measure(_waiting[static_cast<size_t>(record.waitingSlot)]);
    }
}

void DeferredMoves::Measure(Waiting& waiting) const {
    const ColliderRecord& record = *waiting.record;
    // A little over the reach, for the rounding of the shapes' world coordinates and overlap tests' tolerance.
    float reach = record.reach * (1.0f + 1e-5f) + 10.0f * b2_linearSlop;
    b2Vec2 was = record.body->GetPosition();
    glm::vec2 is = record.pendingPose.position;
    waiting.lower[0] = std::min(was.x - reach - kStaleSlack, is.x - reach);
    waiting.lower[1] = std::min(was.y - reach - kStaleSlack, is.y - reach);
    waiting.upper[0] = std::max(was.x + reach + kStaleSlack, is.x + reach);
    waiting.upper[1] = std::max(was.y + reach + kStaleSlack, is.y + reach);
}

void DeferredMoves::MoveTouching(const b2AABB& box) {
    for (size_t i = 0; i < _waiting.size();) {
        const Waiting& waiting = _waiting[i];
        bool meets = box.lowerBound.x <= waiting.upper[0] && waiting.lower[0] <= box.upperBound.x &&
                     box.lowerBound.y <= waiting.upper[1] && waiting.lower[1] <= box.upperBound.y;
        if (meets) {
            MoveAt(i);  // the last one takes its slot
        } else {
            ++i;
        }
    }
}

bool DeferredMoves::MoveCrossedBy(const b2Vec2& from, const b2Vec2& to) {
    bool moved = false;
    for (size_t i = 0; i < _waiting.size();) {
        if (Crosses(_waiting[i], from, to)) {
            MoveAt(i);
            moved = true;
        } else {
            ++i;
        }
    }
    return moved;
}

// Whether the segment passes through the box (grown a little for rounding): the test Box2D's tree puts its own
// boxes to, so a long ray that only passes by, as the fall and wall rays do, leaves the collider waiting.
bool DeferredMoves::Crosses(const Waiting& waiting, const b2Vec2& from, const b2Vec2& to) {
    b2Vec2 lower(waiting.lower[0], waiting.lower[1]);
    b2Vec2 upper(waiting.upper[0], waiting.upper[1]);
    b2Vec2 centre = 0.5f * (lower + upper);
    b2Vec2 half = 0.5f * (upper - lower);
    b2Vec2 along = to - from;
    float grow =
        kRounding * (1.0f + b2Abs(centre).x + b2Abs(centre).y + half.x + half.y + b2Abs(along).x + b2Abs(along).y);
    half += b2Vec2(grow, grow);
    b2Vec2 segmentLower = b2Min(from, to);
    b2Vec2 segmentUpper = b2Max(from, to);
    if (segmentUpper.x < centre.x - half.x || centre.x + half.x < segmentLower.x ||
        segmentUpper.y < centre.y - half.y || centre.y + half.y < segmentLower.y) {
        return false;
    }
    // Unless the segment's line passes the box by: the box's centre is further from it than the box reaches
    // across it.
    b2Vec2 across(-along.y, along.x);
    return b2Abs(b2Dot(across, from - centre)) <= b2Dot(b2Abs(across), half);
}

void DeferredMoves::MoveAll() {
    while (!_waiting.empty()) {
        MoveAt(_waiting.size() - 1);
    }
}

void DeferredMoves::Move(ColliderRecord& record) {
    if (record.waitingSlot >= 0) {
        MoveAt(static_cast<size_t>(record.waitingSlot));
    }
}

void DeferredMoves::MoveAt(size_t index) {
    ColliderRecord& record = *_waiting[index].record;
    Forget(record);
    record.body->SetTransform(box2d::ToB2(record.pendingPose.position), record.pendingPose.angle);
}

}  // namespace engine
