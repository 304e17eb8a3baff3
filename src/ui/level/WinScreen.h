/*
 * Declares the win screen as a chain of setters around one Show. Most setters return the screen as
 * IWinScreen, so a caller can configure it in one expression before showing it. The view pointers
 * are filled by Bind and used without null checks, so each must be set in the scene.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IWinScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace clamber {

class IAnimatedMoneyIndicator;
class RewardDisplayView;
class UIStarsAnimation;

// The result of a won level: its stars, the time against the star times (or the coins' share), the coins
// earned and the bonus, then continue or play again. Continue works once per show, after the stars have
// popped in.
class WinScreen : public ABaseScreen, public IWinScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show(bool instantly) override;

    // The subject is a member handed out by reference, so it is valid only as long as the screen.
    engine::IObservable<engine::Unit>& OnContinue() override { return _onContinue; }
    engine::IObservable<engine::Unit>& OnBack() override;
    IWinScreen& SetStars(StarsCount starsCount) override;
    IWinScreen& SetReward(std::shared_ptr<IReward> reward) override;
    IWinScreen& SetBonusReward(std::shared_ptr<IReward> reward) override;
    IWinScreen& SetTime(float time) override;
    IWinScreen& SetProgress(int32_t progress, int32_t maxProgress) override;
    IWinScreen& SetTwoStarTime(float time) override;
    IWinScreen& SetThreeStarTime(float time) override;
    IWinScreen& SetMoney(int32_t prev) override;
    IWinScreen& SetLevel(int32_t level) override;
    void HideTime() override;
    void HideThreeStarTime() override;
    void HideTwoStarTime() override;
    void SetBonusLevel() override;
    void HideBonusReward() override;

    // Never returns null in disguise: it throws if the bound object lacks the component.
    IAnimatedMoneyIndicator& AnimatedMoneyIndicator() const;

private:
    void OnContinueClicked();

    engine::Button* _continueButton = nullptr;
    engine::Button* _restartButton = nullptr;
    // Holds the time or the progress; SetTime and SetProgress switch it on, HideTime switches it
    // off.
    engine::GameObject* _playerTimeContainer = nullptr;
    engine::Text* _playerTime = nullptr;
    engine::Text* _threeStarsTime = nullptr;
    engine::Text* _twoStarsTime = nullptr;
    engine::Text* _levelIndicator = nullptr;
    RewardDisplayView* _rewardDisplayView = nullptr;
    RewardDisplayView* _bonusRewardDisplayView = nullptr;
    // Bound as a plain object because the indicator is known only by its interface, which
    // AnimatedMoneyIndicator looks up.
    engine::GameObject* _animatedMoneyIndicator = nullptr;
    UIStarsAnimation* _uiStarsAnimation = nullptr;

    engine::Subject<> _onContinue;
    // True while clicks on continue are to be ignored: from the start of Show until the stars end,
    // and again after an accepted click.
    bool _collecting = false;
    // Used as it is when Show runs without a SetMoney before it.
    int32_t _prevMoney = 100;
    std::shared_ptr<IReward> _reward;
    std::shared_ptr<IReward> _bonusReward;
    // Keeps its last value between shows, so set it for each result.
    StarsCount _starsCount = StarsCount::Three;
    // Holds the continue button's subscription, whose handler captures this; disposed in
    // OnDestroy.
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
