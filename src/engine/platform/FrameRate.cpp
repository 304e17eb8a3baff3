#include "engine/platform/FrameRate.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

FrameRate& FrameRate::Current() {
    return Engine::CurrentService<FrameRate>();
}

double FrameRate::ShortestFrame(bool vsyncActive) const {
    if (_targetFrameRate <= 0) {
        return 0.0;
    }
    const double cap = 1.0 / _targetFrameRate;
    return vsyncActive ? std::max(0.0, cap - kVsyncSlack) : cap;
}

}  // namespace engine
