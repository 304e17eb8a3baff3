/*
 * Announces touched checkpoints and holds the respawn state in two reactive values. Reaching a
 * checkpoint changes neither value; SaveCheckPoint sets both, and ResetCheckPoint clears activity
 * alone.
 */
#include "level/services/CheckPointService.h"

namespace clamber {

void CheckPointService::ReachCheckPoint(engine::Transform& spawn, CheckPoint& checkPoint) {
    _checkPointReached.OnNext(CheckPointReachedEvent(&spawn, &checkPoint));
}

void CheckPointService::SaveCheckPoint(glm::vec2 position) {
    _checkPointSpawnPosition.SetValue(position);
    _checkPointActive.SetValue(true);
}

void CheckPointService::ResetCheckPoint() {
    _checkPointActive.SetValue(false);
}

}  // namespace clamber
