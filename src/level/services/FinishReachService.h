/*
 * Turns each ReachFinish call into a notification on OnFinishReached. No state is kept, so a
 * second call notifies again.
 */
#pragma once

#include "engine/reactive/Subject.h"
#include "level/services/IFinishReachService.h"

namespace clamber {

class FinishReachService final : public IFinishReachService {
public:
    engine::IObservable<engine::Unit>& OnFinishReached() override { return _onFinishReached; }
    void ReachFinish() override { _onFinishReached.OnNext(); }

private:
    engine::Subject<> _onFinishReached;
};

}  // namespace clamber
