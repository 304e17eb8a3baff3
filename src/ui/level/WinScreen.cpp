/*
 * Shows a won level's result and lets the player go on or restart. The setters fill the views or
 * store values for Show, which hands the old money to the indicator, plays the base show and then
 * the stars. Stars and money must therefore be set before Show. The _collecting flag keeps the
 * continue button shut until the stars are done and closes it again after the first accepted
 * click.
 */
#include "ui/level/WinScreen.h"

#include <fmt/format.h>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/RewardDisplayView.h"
#include "ui/level/IAnimatedMoneyIndicator.h"
#include "ui/level/SecondsText.h"
#include "ui/level/UIStarsAnimation.h"

namespace clamber {
namespace {

constexpr const char* kCoinIcon = "<sprite=0>";

}  // namespace

void WinScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_continueButton", _continueButton);
    binder.Field("_restartButton", _restartButton);
    binder.Field("_playerTimeContainer", _playerTimeContainer);
    binder.Field("_playerTime", _playerTime);
    binder.Field("_threeStarsTime", _threeStarsTime);
    binder.Field("_twoStarsTime", _twoStarsTime);
    binder.Field("_levelIndicator", _levelIndicator);
    binder.Field("_rewardDisplayView", _rewardDisplayView);
    binder.Field("_bonusRewardDisplayView", _bonusRewardDisplayView);
    binder.Field("_animatedMoneyIndicator", _animatedMoneyIndicator);
    binder.Field("_uiStarsAnimation", _uiStarsAnimation);
}

void WinScreen::OnDestroy() {
    _subscriptions.Dispose();
}

engine::Task<> WinScreen::InitializeAsync() {
    // The base class is initialized first; the button is subscribed last, when the texts are in
    // place.
    co_await ABaseScreen::InitializeAsync();
    engine::Localization& localization = engine::Localization::Current();
    // Translated once, here, so the prefixes keep the language that was current at initialization.
    _rewardDisplayView->SetPrefix(localization.Translate("money") + ": ");
    _rewardDisplayView->SetPostfix(kCoinIcon);
    _bonusRewardDisplayView->SetPrefix(localization.Translate("bonus") + ": ");
    _bonusRewardDisplayView->SetPostfix(kCoinIcon);
    _subscriptions.Add(_continueButton->OnClick().Subscribe([this](const engine::Unit&) { OnContinueClicked(); }));
}

engine::Task<> WinScreen::Show(bool instantly) {
    // Set before the first wait, so a click during the show or the stars is dropped by
    // OnContinueClicked.
    _collecting = true;
    AnimatedMoneyIndicator().SetStartMoney(_prevMoney);
    engine::Ref<WinScreen> self(this);
    co_await ABaseScreen::Show(instantly);
    // The screen may be destroyed while the base show is awaited; after that no member may be
    // touched, not even to start the stars.
    if (!self) {
        co_return;
    }
    // With zero stars this completes at once, so continue opens as soon as the base show ends.
    co_await _uiStarsAnimation->PlayAnimation(_starsCount);
    if (self) {
        _collecting = false;
    }
}

void WinScreen::OnContinueClicked() {
    if (_collecting) {
        return;
    }
    // Stays set until a later Show finishes, so a double click signals OnContinue once.
    _collecting = true;
    _onContinue.OnNext();
}

// Hands out the restart button's own click stream, so these clicks do not pass through
// _collecting.
engine::IObservable<engine::Unit>& WinScreen::OnBack() {
    return _restartButton->OnClick();
}

// Looks the interface up on the bound object at each call. The error names both objects, so the
// wrongly set scene can be found.
IAnimatedMoneyIndicator& WinScreen::AnimatedMoneyIndicator() const {
    auto* indicator = _animatedMoneyIndicator->GetComponent<IAnimatedMoneyIndicator>();
    if (indicator == nullptr) {
        throw engine::GameError("WinScreen " + gameObject().name() + ": _animatedMoneyIndicator " +
                                _animatedMoneyIndicator->name() + " carries no IAnimatedMoneyIndicator");
    }
    return *indicator;
}

IWinScreen& WinScreen::SetStars(StarsCount starsCount) {
    _starsCount = starsCount;
    return *this;
}

IWinScreen& WinScreen::SetReward(std::shared_ptr<IReward> reward) {
    // Copied before the move in the next line; the other way round, a null pointer would be
    // stored.
    _reward = reward;
    _rewardDisplayView->SetReward(std::move(reward));
    return *this;
}

IWinScreen& WinScreen::SetBonusReward(std::shared_ptr<IReward> reward) {
    // Switches the view back on in case HideBonusReward was called for an earlier result.
    _bonusRewardDisplayView->gameObject().SetActive(true);
    _bonusReward = reward;
    _bonusRewardDisplayView->SetReward(std::move(reward));
    return *this;
}

// Writes to the same text as SetProgress, so the later of the two calls decides what is shown.
IWinScreen& WinScreen::SetTime(float time) {
    _playerTimeContainer->SetActive(true);
    _playerTime->SetText(FormatSeconds(time));
    return *this;
}

// For results counted rather than timed: 12 of 40 shows as "12/40".
IWinScreen& WinScreen::SetProgress(int32_t progress, int32_t maxProgress) {
    _playerTimeContainer->SetActive(true);
    _playerTime->SetText(fmt::format("{0}/{1}", progress, maxProgress));
    return *this;
}

IWinScreen& WinScreen::SetTwoStarTime(float time) {
    _twoStarsTime->SetText(FormatSeconds(time));
    return *this;
}

IWinScreen& WinScreen::SetThreeStarTime(float time) {
    _threeStarsTime->SetText(FormatSeconds(time));
    return *this;
}

// Only stored here; Show passes it to the money indicator as the amount to start from.
IWinScreen& WinScreen::SetMoney(int32_t prev) {
    _prevMoney = prev;
    return *this;
}

// Shares its label with SetBonusLevel, so the last call wins. Level 7 gives the translated word, a
// space and "7".
IWinScreen& WinScreen::SetLevel(int32_t level) {
    _levelIndicator->gameObject().SetActive(true);
    _levelIndicator->SetText(engine::Localization::Current().Translate("level") + " " + std::to_string(level));
    return *this;
}

void WinScreen::HideTime() {
    _playerTimeContainer->SetActive(false);
}

void WinScreen::HideThreeStarTime() {
    _threeStarsTime->gameObject().SetActive(false);
}

void WinScreen::HideTwoStarTime() {
    _twoStarsTime->gameObject().SetActive(false);
}

void WinScreen::SetBonusLevel() {
    _levelIndicator->gameObject().SetActive(true);
    _levelIndicator->SetText(engine::Localization::Current().Translate("bonus_level"));
}

void WinScreen::HideBonusReward() {
    _bonusRewardDisplayView->gameObject().SetActive(false);
}

}  // namespace clamber
