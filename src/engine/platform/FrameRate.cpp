/*
 * Turns the frame cap into a least frame time: 60 gives about 0.0167 seconds.
 */
#include "engine/platform/FrameRate.h"

#include "engine/core/Engine.h"

namespace engine {

FrameRate& FrameRate::Current() {
    return Engine::CurrentService<FrameRate>();
}

double FrameRate::ShortestFrame() const {
    return _targetFrameRate > 0 ? 1.0 / _targetFrameRate : 0.0;
}

}  // namespace engine
