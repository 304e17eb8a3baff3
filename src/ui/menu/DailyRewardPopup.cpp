/*
 * Asks the player whether to take the daily coins and turns the two buttons into service calls.
 * Show writes the current amount into both texts, while TakeReward pays out, hides the popup and
 * restarts the countdown only after a real payout.
 */
#include "ui/menu/DailyRewardPopup.h"

#include <fmt/format.h>

#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/IDailyRewardService.h"

namespace clamber {

namespace {

// Placed straight after the amount inside the text, so 50 coins become "50<sprite=0>".
constexpr const char* kCoinIcon = "<sprite=0>";

}  // namespace

void DailyRewardPopup::Bind(engine::FieldBinder& binder) {
    ABasePopup::Bind(binder);
    binder.Field("_continueButton", _continueButton);
    binder.Field("_message", _message);
    binder.Field("_buttonText", _buttonText);
    binder.Field("_rewardButton", _rewardButton);
}

void DailyRewardPopup::OnDestroy() {
    _subscriptions.Dispose();
}

void DailyRewardPopup::Construct(std::shared_ptr<IDailyRewardService> dailyRewardService) {
    _dailyRewardService = std::move(dailyRewardService);
}

engine::Task<> DailyRewardPopup::InitializeAsync() {
    _subscriptions.Add(_rewardButton->OnClick().Subscribe([this](const engine::Unit&) { TakeReward(); }));
    // Closing only hides the popup: the reward is not taken and the countdown is not reset.
    _subscriptions.Add(_continueButton->OnClick().Subscribe(
        [this](const engine::Unit&) { _dailyRewardService->HideDailyRewardScreen(); }));
    co_await ABasePopup::InitializeAsync();
}

engine::Task<> DailyRewardPopup::Show() {
    engine::Localization& localization = engine::Localization::Current();
    // Read on each show, so the texts follow the service's amount at that moment.
    const int32_t amount = _dailyRewardService->AmountCoinsReward();
    // Only the phrase is translated; the amount, icon and question mark are added after it.
    _message->SetText(fmt::format("{0} \n{1}{2}?", localization.Translate("Do you want to get"), amount, kCoinIcon));
    _buttonText->SetText(fmt::format("{0} {1}{2}?", localization.Translate("get"), amount, kCoinIcon));
    co_await ABasePopup::Show();
}

engine::IObservable<engine::Unit>& DailyRewardPopup::OnClosed() {
    return _continueButton->OnClick();
}

void DailyRewardPopup::TakeReward() {
    // The result is kept because the popup is hidden either way, and the reset below depends on
    // it.
    const bool taken = _dailyRewardService->Reward();
    _dailyRewardService->HideDailyRewardScreen();
    // A chest that isn't due pays nothing, and its countdown must go on rather than start again.
    if (taken) {
        _dailyRewardService->ResetCounter();
    }
}

}  // namespace clamber
