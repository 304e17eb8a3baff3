/*
 * Lets a caller fill in the result of a won level piece by piece and subscribe to the player's
 * choice. Setters that take a value return the screen, so they can be chained; the hide calls and
 * SetBonusLevel return nothing, so they can only end a chain or stand alone.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "common/IReward.h"
#include "common/StarsCount.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The result of a won level.
class IWinScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnContinue() = 0;
    virtual engine::IObservable<engine::Unit>& OnBack() = 0;
    virtual IWinScreen& SetStars(StarsCount starsCount) = 0;
    virtual IWinScreen& SetReward(std::shared_ptr<IReward> reward) = 0;
    virtual IWinScreen& SetBonusReward(std::shared_ptr<IReward> reward) = 0;
    virtual IWinScreen& SetTime(float time) = 0;
    // Both arguments are int32_t, so a swapped pair would still compile: the reached value goes
    // first.
    virtual IWinScreen& SetProgress(int32_t progress, int32_t maxProgress) = 0;
    virtual IWinScreen& SetTwoStarTime(float time) = 0;
    virtual IWinScreen& SetThreeStarTime(float time) = 0;
    // The coin balance the counter starts from.
    virtual IWinScreen& SetMoney(int32_t prev) = 0;
    virtual IWinScreen& SetLevel(int32_t level) = 0;
    virtual void HideTime() = 0;
    virtual void HideThreeStarTime() = 0;
    virtual void HideTwoStarTime() = 0;
    virtual void SetBonusLevel() = 0;
    virtual void HideBonusReward() = 0;
};

}  // namespace clamber
