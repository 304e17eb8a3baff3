#include "ui/menu/StartScreen.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "meta/IDailyRewardService.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/IWinterLevelNotifyService.h"
#include "ui/menu/ChestDailyRewardView.h"

namespace clamber {

void StartScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_startButton", _startButton);
    binder.Field("_settingsButton", _settingsButton);
    binder.Field("_shopButton", _shopButton);
    binder.Field("_achievementsButton", _achievementsButton);
    binder.Field("_ourGamesButton", _ourGamesButton);
    binder.Field("_levelsButton", _levelsButton);
    binder.Field("_firstTutorialButton", _firstTutorialButton);
    binder.Field("_dailyRewardButton", _dailyRewardButton);
    binder.Field("_chestDailyRewardView", _chestDailyRewardView);
}

void StartScreen::OnDestroy() {
    _subscriptions.Dispose();
}

void StartScreen::Construct(std::shared_ptr<ITutorialCompletionService> tutorialCompletionService,
                            std::shared_ptr<IDailyRewardService> dailyRewardService,
                            std::shared_ptr<IWinterLevelNotifyService> winterLevelNotifyService) {
    _tutorialCompletionService = std::move(tutorialCompletionService);
    _dailyRewardService = std::move(dailyRewardService);
    _winterLevelNotifyService = std::move(winterLevelNotifyService);
}

engine::Task<> StartScreen::InitializeAsync() {
    co_await ABaseScreen::InitializeAsync();
    Forward(_startButton, _onStartGame);
    Forward(_settingsButton, _onGoToSettings);
    Forward(_shopButton, _onGoToShop);
    Forward(_achievementsButton, _onGoToAchievements);
    Forward(_ourGamesButton, _onGoToOurGames);
    Forward(_levelsButton, _onGoToLevels);
    Forward(_firstTutorialButton, _onGoToFirstTutorial);
    if (_firstTutorialButton != nullptr) {
        _subscriptions.Add(_tutorialCompletionService->IsCompleted().Subscribe(
            [this](const bool& completed) { _firstTutorialButton->gameObject().SetActive(!completed); }));
    }
    if (_dailyRewardButton != nullptr) {
        _subscriptions.Add(_dailyRewardButton->OnClick().Subscribe(
            [this](const engine::Unit&) { _dailyRewardService->ShowDailyRewardPopup(); }));
    }
    _subscriptions.Add(_dailyRewardService->OnCounterWasReseted().Subscribe([this](const engine::Unit&) {
        if (_chestDailyRewardView != nullptr) {
            _chestDailyRewardView->UpdateChestState();
        }
    }));
    _subscriptions.Add(_winterLevelNotifyService->OnGoWinterRoadmap().Subscribe(
        [this](const std::string& roadmap) { _onGoToSpecificRoadmap.OnNext(roadmap); }));
    co_await _dailyRewardService->InitializeAsync();
    co_await _winterLevelNotifyService->InitializeAsync();
}

engine::Task<> StartScreen::Show(bool instantly) {
    RequireInitialized();
    if (_chestDailyRewardView != nullptr) {
        _chestDailyRewardView->Init(_dailyRewardService);
    }
    co_await ABaseScreen::Show(instantly);
    _winterLevelNotifyService->TryShowPopup();
}

engine::Task<> StartScreen::Hide(bool instantly) {
    _winterLevelNotifyService->HideDailyRewardScreen();
    co_await ABaseScreen::Hide(instantly);
}

void StartScreen::Forward(engine::Button* button, engine::Subject<engine::Unit>& target) {
    if (button != nullptr) {
        _subscriptions.Add(button->OnClick().Subscribe([&target](const engine::Unit&) { target.OnNext(); }));
    }
}

}  // namespace clamber
