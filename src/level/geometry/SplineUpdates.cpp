/*
 * Passes a spline's updates to one callback; following another spline, or none, ends the earlier
 * subscription first.
 */
#include "level/geometry/SplineUpdates.h"

#include "level/geometry/Spline2dController.h"

namespace clamber {

void SplineUpdates::Follow(Spline2dController* spline, std::function<void()> onUpdated) {
    Stop();
    if (spline != nullptr) {
        _subscription = spline->OnAllPointsUpdated().Subscribe(
            [onUpdated = std::move(onUpdated)](const engine::Unit&) { onUpdated(); });
    }
}

}  // namespace clamber
