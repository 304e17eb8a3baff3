#pragma once

#include <cstdint>

#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace clamber {

// The clock of one level run, in seconds of scaled time.
class IPlayTimeService {
public:
    virtual ~IPlayTimeService() = default;

    virtual engine::IReadOnlyReactiveProperty<float>& CurrentTime() = 0;
    // Whole seconds: a restored checkpoint stores its time that way.
    virtual void ResetTime(int32_t startTime) = 0;
    virtual void Start() = 0;
    virtual void Pause() = 0;
};

}  // namespace clamber
