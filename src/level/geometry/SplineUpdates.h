#pragma once

#include <functional>

#include "engine/reactive/Disposable.h"

namespace clamber {

class Spline2dController;

// What is generated from a spline (ground mesh, collider, placed objects) hears the whole spline's updates while
// its owner is enabled. Moving a single anchor changes nothing: an edit ends with a smoothing of the whole spline.
class SplineUpdates {
public:
    SplineUpdates() = default;
    SplineUpdates(const SplineUpdates&) = delete;
    SplineUpdates& operator=(const SplineUpdates&) = delete;
    ~SplineUpdates() { Stop(); }

    // Follows `spline` (none: nothing) from now on, instead of whatever it followed before.
    void Follow(Spline2dController* spline, std::function<void()> onUpdated);
    void Stop() { _subscription.Dispose(); }

private:
    engine::Disposable _subscription;
};

}  // namespace clamber
