#pragma once

#include <vector>

#include "engine/physics/Affine2.h"
#include "engine/physics/TransformChangeStamp.h"

namespace engine {

struct BodyRecord;

// Where bodies are, between Box2D and their transforms: requested moves applied around the simulation, simulated
// poses written back to transforms (without mistaking those writes for teleports), interpolated poses shown
// between steps, and transforms moved by anyone else carried over to the bodies.
class BodyPoses {
public:
    // Whether some transform may have changed since this was last asked (true the first time).
    bool SyncDue();
    // The body's transform was moved by someone else: teleports the body there.
    void FollowTransform(BodyRecord& record);
    // Puts the body and its transform at the pose at once.
    void Teleport(BodyRecord& record, const Pose2& pose);

    // Around one simulation step of `dt` seconds: a requested move becomes a velocity for the step (so the
    // body pushes what is in its way), then the body lands on the requested pose exactly.
    void ApplyMoveRequests(const std::vector<BodyRecord*>& bodies, float dt);
    void FinishMoveRequests(const std::vector<BodyRecord*>& bodies);
    void WriteBack(const std::vector<BodyRecord*>& bodies);

    // Drawing only: interpolating bodies show a pose between their last two simulated ones from the frame's
    // update on (`alpha` of the way), and their simulated pose again at the end of the frame.
    void ShowInterpolated(const std::vector<BodyRecord*>& bodies, float alpha);
    void ShowSimulated(const std::vector<BodyRecord*>& bodies);

private:
    // Gives a body's transform a pose without mistaking it for a teleport.
    void Show(BodyRecord& record, const Pose2& pose);

    TransformChangeStamp _stamp;
    bool _pendingSync = true;
};

}  // namespace engine
