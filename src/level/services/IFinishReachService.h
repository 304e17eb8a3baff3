#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"

namespace clamber {

// Tells the level controller that the player reached the finish.
class IFinishReachService {
public:
    virtual ~IFinishReachService() = default;

    virtual engine::IObservable<engine::Unit>& OnFinishReached() = 0;
    virtual void ReachFinish() = 0;
};

}  // namespace clamber
