/*
 * Declares the main menu screen as a set of streams that the menu flow subscribes to, one for each
 * place it can lead. The buttons come from the scene through Bind, the services through Construct,
 * and InitializeAsync joins them to the private subjects behind those streams. Show requires that
 * initialization to be done. Listeners get the subjects only as observables, so publishing stays
 * with the screen.
 */
#pragma once

#include <memory>
#include <string>

#include "common/state_machine/DisposablesCache.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IStartScreen.h"

namespace engine {
class Button;
}

namespace clamber {

class ChestDailyRewardView;
class IDailyRewardService;
class ITutorialCompletionService;
class IWinterLevelNotifyService;

// The main menu. Its buttons only report; the menu flow decides where they lead. It also keeps the daily chest
// up to date and offers the winter notice on its first show after installation.
class StartScreen : public ABaseScreen, public IStartScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    // Runs late in each frame to find when the start button first takes taps; it changes nothing
    // on the screen.
    void LateUpdate() override;
    void OnDestroy() override;

    void Construct(std::shared_ptr<ITutorialCompletionService> tutorialCompletionService,
                   std::shared_ptr<IDailyRewardService> dailyRewardService,
                   std::shared_ptr<IWinterLevelNotifyService> winterLevelNotifyService);

    // Completes only after the daily reward and winter services have finished their own
    // initialization.
    engine::Task<> InitializeAsync() override;
    engine::Task<> Show(bool instantly) override;
    engine::Task<> Hide(bool instantly) override;

    engine::IObservable<engine::Unit>& OnStartGame() override { return _onStartGame; }
    engine::IObservable<engine::Unit>& OnGoToSettings() override { return _onGoToSettings; }
    engine::IObservable<engine::Unit>& OnGoToShop() override { return _onGoToShop; }
    engine::IObservable<engine::Unit>& OnGoToAchievements() override { return _onGoToAchievements; }
    engine::IObservable<engine::Unit>& OnGoToOurGames() override { return _onGoToOurGames; }
    engine::IObservable<engine::Unit>& OnGoToLevels() override { return _onGoToLevels; }
    engine::IObservable<engine::Unit>& OnGoToFirstTutorial() override { return _onGoToFirstTutorial; }
    // Carries the roadmap's name as the winter service reports it; no button of this screen feeds
    // it.
    engine::IObservable<std::string>& OnGoToSpecificRoadmap() override { return _onGoToSpecificRoadmap; }

private:
    // Passes each click of `button` on to `target`; does nothing when `button` is null.
    void Forward(engine::Button* button, engine::Subject<engine::Unit>& target);
    // Whether a tap on the start button would press it now: shown, the show played out, nothing over it.
    bool StartButtonTakesTaps() const;

    // The buttons are set by Bind and not owned here. InitializeAsync tolerates a null one,
    // leaving its stream silent.
    engine::Button* _startButton = nullptr;
    engine::Button* _settingsButton = nullptr;
    engine::Button* _shopButton = nullptr;
    engine::Button* _achievementsButton = nullptr;
    engine::Button* _ourGamesButton = nullptr;
    engine::Button* _levelsButton = nullptr;
    engine::Button* _firstTutorialButton = nullptr;
    engine::Button* _dailyRewardButton = nullptr;
    // May be null; each use checks it first.
    ChestDailyRewardView* _chestDailyRewardView = nullptr;

    // Shared with their other holders, and set together by Construct.
    std::shared_ptr<ITutorialCompletionService> _tutorialCompletionService;
    std::shared_ptr<IDailyRewardService> _dailyRewardService;
    std::shared_ptr<IWinterLevelNotifyService> _winterLevelNotifyService;

    // Holds the button and service subscriptions alike; OnDestroy disposes of them together.
    DisposablesCache _subscriptions;
    engine::Subject<engine::Unit> _onStartGame;
    engine::Subject<engine::Unit> _onGoToSettings;
    engine::Subject<engine::Unit> _onGoToShop;
    engine::Subject<engine::Unit> _onGoToAchievements;
    engine::Subject<engine::Unit> _onGoToOurGames;
    engine::Subject<engine::Unit> _onGoToLevels;
    engine::Subject<engine::Unit> _onGoToFirstTutorial;
    engine::Subject<std::string> _onGoToSpecificRoadmap;
};

}  // namespace clamber
