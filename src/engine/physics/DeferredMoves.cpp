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
