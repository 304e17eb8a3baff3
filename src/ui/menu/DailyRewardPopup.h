/*
 * Stands between the player and the daily reward service. Construct must supply the service before
 * Show or a button tap uses it, and InitializeAsync must run for the buttons to respond.
 */
#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "ui/framework/ABasePopup.h"
#include "ui/framework/IDailyRewardPopup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace clamber {

class IDailyRewardService;

// Offers the daily chest's coins: take them, or close and come back later.
class DailyRewardPopup : public ABasePopup, public IDailyRewardPopup {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    void Construct(std::shared_ptr<IDailyRewardService> dailyRewardService);

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show() override;
    // Emits on the continue button alone; taking the reward does not emit here.
    engine::IObservable<engine::Unit>& OnClosed() override;

private:
    void TakeReward();

    engine::Button* _continueButton = nullptr;
    engine::Text* _message = nullptr;
    engine::Text* _buttonText = nullptr;
    engine::Button* _rewardButton = nullptr;

    std::shared_ptr<IDailyRewardService> _dailyRewardService;
    // Holds the button handlers, which capture `this`, until OnDestroy disposes them.
    DisposablesCache _subscriptions;
};

}  // namespace clamber
