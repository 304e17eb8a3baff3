#pragma once

#include <functional>
#include <memory>
#include <string>

#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/IAsyncStateHandler.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/IObservable.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

class IAppStateService;
class ISpecialSceneProvider;
class ITutorialCompletionService;
class IUiScreen;

// Every screen outside a level: the start screen and the screens reached from it. Entering loads the menu's
// background room and shows the target screen (the start screen unless SetTargetScreen chose another, which
// stays chosen for later entries); the state then moves between its screens itself, one change at a time, and
// leaves for the level state when a level is picked. Leaving releases the room; the next state's screen
// replaces the last menu screen.
class AppStateMenu final : public IAsyncStateHandler, public engine::IDisposableService {
public:
    void Construct(std::shared_ptr<IUiScreenService> uiScreenService, std::shared_ptr<IAppStateService> appStateService,
                   std::shared_ptr<ISpecialSceneProvider> specialSceneProvider,
                   std::shared_ptr<ITutorialCompletionService> tutorialCompletionService);

    // The screen the next entries open with.
    template <class T>
    void SetTargetScreen() {
        _showTargetScreen = [this] {
            return _uiScreenService->ShowScreen<T>([this](T& screen) { SetupScreen(screen); }, false, false);
        };
    }

    engine::Task<> OnEnterAsync() override;
    engine::Task<> OnExitAsync() override;
    engine::Task<> OnPostEnterAsync() override { co_return; }

    void Dispose() override { _currentScreenDisposablesCache.Dispose(); }

    // A screen change is running.
    bool ScreenTransition() const { return _screenTransition; }
    // The roadmap whose level list the roadmap screen shows next.
    const std::string& TargetRoadmap() const { return _targetRoadmap; }

private:
    template <class T>
    engine::Task<> TransitionToScreen();
    template <class T, class TEvent>
    void RegisterTransitionTo(engine::IObservable<TEvent>& observable);
    // Wires the buttons of any menu screen before it is shown: the exits to the level state, then the changes.
    void SetupScreen(IUiScreen& screen);
    void StartGame();

    std::shared_ptr<IUiScreenService> _uiScreenService;
    // The machine owns this state: a plain pointer, so that the two don't keep each other alive.
    IAppStateService* _appStateService = nullptr;
    std::shared_ptr<ISpecialSceneProvider> _specialSceneProvider;
    std::shared_ptr<ITutorialCompletionService> _tutorialCompletionService;
    std::function<engine::Task<>()> _showTargetScreen;
    DisposablesCache _currentScreenDisposablesCache;
    // The screen whose buttons are wired now.
    IUiScreen* _wiredScreen = nullptr;
    bool _screenTransition = false;
    std::string _targetRoadmap = "Jungle";
};

}  // namespace clamber
