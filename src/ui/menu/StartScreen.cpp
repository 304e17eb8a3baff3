/*
 * Wires the main menu's buttons and services to the streams that the menu flow listens to.
 * Construct hands over the services, InitializeAsync subscribes to buttons and services and then
 * starts two of the services, and Show and Hide bring the winter notice in and out with the
 * screen. Apart from that, LateUpdate watches for the first frame in which the start button can
 * really be pressed and logs the time once. The subscriptions live in one cache until OnDestroy.
 */
#include "ui/menu/StartScreen.h"

#include <glm/vec4.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/platform/ProcessClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "meta/IDailyRewardService.h"
#include "meta/ITutorialCompletionService.h"
#include "meta/IWinterLevelNotifyService.h"
#include "ui/menu/ChestDailyRewardView.h"

namespace clamber {
namespace {

// Whether this run has told when the start screen first took taps (the launch benchmark reads it): once per run,
// however often the screen comes back.
struct StartupReport {
    bool told = false;
};

}  // namespace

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

void StartScreen::LateUpdate() {
    StartupReport& report = engine::Engine::Current().Service<StartupReport>();
    // The cheap checks come first, as StartButtonTakesTaps forces a layout and casts a ray. Once
    // told, later frames stop at the first check.
    if (report.told || !_initialized || !_onScreen->Value() || !StartButtonTakesTaps()) {
        return;
    }
    report.told = true;
    engine::Log::Info("Start screen interactive after {:.0f} ms (frame {})",
                      engine::ProcessClock::SecondsSinceStart() * 1000.0, engine::Time::frameCount());
}

// Casts a ray at the middle of the button and accepts the hit only if it belongs to the button. A
// popup or another graphic on top therefore makes this false.
bool StartScreen::StartButtonTakesTaps() const {
    if (_startButton == nullptr || !_startButton->isActiveAndEnabled() || !_startButton->IsInteractable() ||
        engine::EventSystem::TryCurrent() == nullptr) {
        return false;
    }
    auto* rect = _startButton->gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        return false;
    }
    // Laid out as the next tap would find it; a headless run lays nothing out otherwise.
    engine::Canvas::ForceUpdateCanvases();
    // The rect's centre is in the button's own space; the 1 in the last place lets the matrix
    // apply its translation too.
    const glm::vec2 centre = glm::vec2(rect->transform().localToWorldMatrix() * glm::vec4(rect->rect().center(), 0, 1));
    engine::Graphic* hit = engine::GraphicRaycaster::Raycast(centre);
    // The ray may hit a graphic nested in the button, such as a label, so the walk goes up through
    // the parents until it meets the button or runs out.
    for (engine::Transform* at = hit != nullptr ? &hit->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (&at->gameObject() == &_startButton->gameObject()) {
            return true;
        }
    }
    return false;
}

void StartScreen::OnDestroy() {
    // The callbacks hold `this` or references to its subjects, so they must not outlive the
    // screen.
    _subscriptions.Dispose();
}

// Must run before InitializeAsync, which uses all three services.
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
    // The tutorial button shows only while the tutorial isn't completed, and follows later changes
    // of that value.
    if (_firstTutorialButton != nullptr) {
        _subscriptions.Add(_tutorialCompletionService->IsCompleted().Subscribe(
            [this](const bool& completed) { _firstTutorialButton->gameObject().SetActive(!completed); }));
    }
    if (_dailyRewardButton != nullptr) {
        _subscriptions.Add(_dailyRewardButton->OnClick().Subscribe(
            [this](const engine::Unit&) { _dailyRewardService->ShowDailyRewardPopup(); }));
    }
    // Subscribed before the services are initialized below, so anything they report while starting
    // up reaches the screen.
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
    // The chest gets its service before the screen starts to show, while the winter popup is tried
    // only after the show has finished.
    if (_chestDailyRewardView != nullptr) {
        _chestDailyRewardView->Init(_dailyRewardService);
    }
    co_await ABaseScreen::Show(instantly);
    _winterLevelNotifyService->TryShowPopup();
}

engine::Task<> StartScreen::Hide(bool instantly) {
    // Despite its name, this goes to the winter notice's service; the notice is told to close
    // before the screen itself hides.
    _winterLevelNotifyService->HideDailyRewardScreen();
    co_await ABaseScreen::Hide(instantly);
}

// A button left unbound is skipped, so a scene may do without it. The callback keeps a reference
// to `target`, which must live as long as the subscription; the subjects passed here are members
// of the screen.
void StartScreen::Forward(engine::Button* button, engine::Subject<engine::Unit>& target) {
    if (button != nullptr) {
        _subscriptions.Add(button->OnClick().Subscribe([&target](const engine::Unit&) { target.OnNext(); }));
    }
}

}  // namespace clamber
