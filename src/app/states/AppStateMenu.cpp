/*
 * Keeps one menu screen wired at a time and lets its events choose what comes next. SetupScreen
 * subscribes to the screen being shown; a button then either runs TransitionToScreen, which drops
 * those subscriptions and shows the next screen with SetupScreen as its setup, or asks the
 * application's machine for the level state. The handlers share _screenTransition, which makes
 * them ignore presses while a change runs. _targetRoadmap carries the chosen roadmap from the
 * press to the roadmap screen's setup.
 */
#include "app/states/AppStateMenu.h"

#include "app/states/AppStateGame.h"
#include "app/states/IAppStateService.h"
#include "content/Roadmaps.h"
#include "meta/ITutorialCompletionService.h"
#include "scenes/ICustomizationScene.h"
#include "scenes/ISpecialSceneProvider.h"
#include "ui/framework/IAchievementsScreen.h"
#include "ui/framework/IFirstTutorialScreen.h"
#include "ui/framework/IOurGamesScreen.h"
#include "ui/framework/IRoadmapScreen.h"
#include "ui/framework/IRoadmapSelectionScreen.h"
#include "ui/framework/ISettingsScreen.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/IStartScreen.h"

namespace clamber {

void AppStateMenu::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                             std::shared_ptr<IAppStateService> appStateService,
                             std::shared_ptr<ISpecialSceneProvider> specialSceneProvider,
                             std::shared_ptr<ITutorialCompletionService> tutorialCompletionService) {
    _uiScreenService = std::move(uiScreenService);
    _appStateService = appStateService.get();
    _specialSceneProvider = std::move(specialSceneProvider);
    _tutorialCompletionService = std::move(tutorialCompletionService);
    // This overwrites the target, so a SetTargetScreen call made before Construct is lost.
    SetTargetScreen<IStartScreen>();
}

engine::Task<> AppStateMenu::OnEnterAsync() {
    // The room is awaited first, so that the screen doesn't appear before its background is
    // loaded.
    co_await _specialSceneProvider->GetScene<ICustomizationScene>();
    co_await _showTargetScreen();
}

engine::Task<> AppStateMenu::OnExitAsync() {
    // Subscriptions end before the room is released, so a press during the release does nothing.
    // The pointer is cleared because the next state's screen replaces this one.
    _currentScreenDisposablesCache.DisposeAll();
    _wiredScreen = nullptr;
    co_await _specialSceneProvider->ReleaseScene<ICustomizationScene>();
}

template <class T>
engine::Task<> AppStateMenu::TransitionToScreen() {
    // A request made during a change is dropped, not queued.
    if (_screenTransition) {
        co_return;
    }
    _screenTransition = true;
    // Remembered now, because SetupScreen overwrites _wiredScreen as soon as the new screen is
    // reached.
    IUiScreen* previous = _wiredScreen;
    _currentScreenDisposablesCache.DisposeAll();
    bool setUp = false;
    try {
        // Capturing setUp by reference works because it lives in the coroutine's frame, which
        // lasts until the awaited call is over.
        co_await _uiScreenService->ShowScreen<T>(
            [this, &setUp](T& screen) {
                setUp = true;
                SetupScreen(screen);
            },
            false, false);
    } catch (...) {
        // A failed change must not leave every later change and exit ignored. When the new screen was never
        // reached (its scene didn't load), the old one is still shown: its buttons work again.
        _screenTransition = false;
        // The setup may have subscribed to part of the new screen before the failure. Clearing
        // first also keeps the old screen's handlers from being added on top of those.
        _currentScreenDisposablesCache.DisposeAll();
        _wiredScreen = nullptr;
        if (!setUp && previous != nullptr) {
            SetupScreen(*previous);
        }
        throw;
    }
    _screenTransition = false;
}

template <class T, class TEvent>
void AppStateMenu::RegisterTransitionTo(engine::IObservable<TEvent>& observable) {
    // No check for a running change is needed in the handler, as TransitionToScreen makes it
    // itself.
    _currentScreenDisposablesCache.Add(
        observable.Subscribe([this](const TEvent&) { TransitionToScreen<T>().Forget(); }));
}

void AppStateMenu::SetupScreen(IUiScreen& screen) {
    _wiredScreen = &screen;
    // The tests are separate ifs, not a chain, so a screen that implements several of these
    // interfaces gets the wiring of each.
    if (auto* start = dynamic_cast<IStartScreen*>(&screen)) {
        _currentScreenDisposablesCache.Add(start->OnStartGame().Subscribe([this](const engine::Unit&) {
            // Checked here because StartGame marks the tutorial as notified or leaves for a level
            // before TransitionToScreen could refuse.
            if (!_screenTransition) {
                StartGame();
            }
        }));
        RegisterTransitionTo<ISettingsScreen>(start->OnGoToSettings());
        RegisterTransitionTo<IAchievementsScreen>(start->OnGoToAchievements());
        RegisterTransitionTo<IOurGamesScreen>(start->OnGoToOurGames());
        RegisterTransitionTo<IRoadmapSelectionScreen>(start->OnGoToLevels());
        RegisterTransitionTo<IShopScreen>(start->OnGoToShop());
        RegisterTransitionTo<IFirstTutorialScreen>(start->OnGoToFirstTutorial());
        _currentScreenDisposablesCache.Add(start->OnGoToSpecificRoadmap().Subscribe([this](const std::string& roadmap) {
            // The check comes before the assignment: a late press would otherwise change the
            // roadmap under a roadmap screen that is still loading and reads it in its setup.
            if (!_screenTransition) {
                _targetRoadmap = roadmap;
                TransitionToScreen<IRoadmapScreen>().Forget();
            }
        }));
    }
    if (auto* selection = dynamic_cast<IRoadmapSelectionScreen*>(&screen)) {
        RegisterTransitionTo<IStartScreen>(selection->OnBack());
        _currentScreenDisposablesCache.Add(selection->OnRoadmapRequest().Subscribe([this](const std::string& roadmap) {
            if (!_screenTransition) {
                _targetRoadmap = roadmap;
                TransitionToScreen<IRoadmapScreen>().Forget();
            }
        }));
    }
    if (auto* roadmap = dynamic_cast<IRoadmapScreen*>(&screen)) {
        _currentScreenDisposablesCache.Add(roadmap->OnLevelRequested().Subscribe([this](const LevelRequest& request) {
            if (!_screenTransition) {
                // The request is captured by value, as the event's reference need not last until
                // the setup runs.
                _appStateService
                    ->GoToStateAsync<AppStateGame>(
                        [request](AppStateGame& game) { game.SetLevel(request.Roadmap, request.Level); })
                    .Forget();
            }
        }));
        RegisterTransitionTo<IStartScreen>(roadmap->OnBack());
        roadmap->SetRoadmap(_targetRoadmap);
    }
    if (auto* tutorial = dynamic_cast<IFirstTutorialScreen*>(&screen)) {
        _currentScreenDisposablesCache.Add(tutorial->OnStart().Subscribe([this](const engine::Unit&) {
            if (!_screenTransition) {
                // Names the first "Jungle" level outright, so the level state doesn't look for a
                // last played one.
                _appStateService
                    ->GoToStateAsync<AppStateGame>(
                        [](AppStateGame& game) { game.SetLevel(std::string(Roadmaps::kJungle), 1); })
                    .Forget();
            }
        }));
        RegisterTransitionTo<IStartScreen>(tutorial->OnClose());
    }
    if (auto* settings = dynamic_cast<ISettingsScreen*>(&screen)) {
        RegisterTransitionTo<IStartScreen>(settings->OnBack());
    }
    if (auto* achievements = dynamic_cast<IAchievementsScreen*>(&screen)) {
        RegisterTransitionTo<IStartScreen>(achievements->OnBack());
    }
    if (auto* ourGames = dynamic_cast<IOurGamesScreen*>(&screen)) {
        RegisterTransitionTo<IStartScreen>(ourGames->OnBack());
    }
    if (auto* shop = dynamic_cast<IShopScreen*>(&screen)) {
        RegisterTransitionTo<IStartScreen>(shop->OnBack());
    }
}

// The first start of the game shows the first tutorial instead of a level.
void AppStateMenu::StartGame() {
    if (_tutorialCompletionService->IsNotified().Value()) {
        // Without a setup the level state stays in its LastPlayed mode and picks the level itself.
        _appStateService->GoToStateAsync<AppStateGame>().Forget();
        return;
    }
    // Marked before the tutorial is shown, so closing it without starting still makes the next
    // press go to a level.
    _tutorialCompletionService->MarkNotified();
    TransitionToScreen<IFirstTutorialScreen>().Forget();
}

}  // namespace clamber
