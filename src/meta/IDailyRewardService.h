#pragma once

#include <cstdint>

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "engine/tasks/Task.h"

namespace clamber {

// The daily chest: a reward of coins that can be taken once per interval, counted on the game's clock.
class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;

    // Reads when the chest was last opened (a first run starts with it open); completes at once.
    virtual engine::Task<> InitializeAsync() = 0;
    // More than the interval has passed since the chest was last opened.
    virtual bool IsRewardAvailable() = 0;
    // Whole minutes until the chest opens, 0 once it is open.
    virtual int32_t MinutesRemaining() = 0;
    virtual int32_t AmountCoinsReward() const = 0;
    // After every ResetCounter.
    virtual engine::IObservable<engine::Unit>& OnCounterWasReseted() = 0;
    virtual void HideDailyRewardScreen() = 0;
    virtual void ShowDailyRewardPopup() = 0;
    // Takes the reward while it is available: the coins go to the wallet and the counter starts again. False, and
    // nothing changes, while it is not.
    virtual bool Reward() = 0;
    // Starts the interval again from now.
    virtual void ResetCounter() = 0;
};

}  // namespace clamber
