#include "engine/platform/FramePacer.h"

#include <algorithm>

namespace engine {

double FramePacer::NextStart(double now, double shortest, bool vsyncPaces) {
    if (!_started || shortest <= 0) {
        return now;
    }
    const double planned = _planned + shortest - (vsyncPaces ? kVsyncSlack : 0.0);
    return std::max(now, planned);
}

void FramePacer::Start(double now, double shortest) {
    const double planned = _planned + std::max(0.0, shortest);
    // Late by more than a frame (a stall, a slow frame, a cap just lifted): a new schedule from this frame on.
    _planned = !_started || now - planned > shortest ? now : planned;
    _started = true;
}

}  // namespace engine
