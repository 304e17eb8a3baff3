/*
 * Starts the app's services and leads to the menu, stopping at an age screen when no age has been
 * asked for yet. Entering turns on the music and shows that screen if needed. The move to the menu
 * then comes either from OnPostEnterAsync or from the player's choice of age. Both ways pass
 * through OnExitAsync, which starts tracking consent, crash reporting and advertisements.
 */
#include "app/states/AppStateBoot.h"

#include "app/states/AppStateMenu.h"
#include "app/states/IAppStateService.h"
#include "platform/IATTService.h"
#include "platform/IAdvertisementService.h"
#include "platform/IBackgroundMusicService.h"
#include "platform/ICrashReportingService.h"
#include "platform/ISettingsService.h"
#include "platform/IYoungModeService.h"
#include "scenes/ISpecialSceneProvider.h"
#include "ui/framework/INeutralScreen.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

void AppStateBoot::Construct(std::shared_ptr<IAppStateService> appStateService,
                             std::shared_ptr<IUiScreenService> uiScreenService,
                             std::shared_ptr<ISpecialSceneProvider> specialSceneProvider,
                             std::shared_ptr<ISettingsService> settingsService,
                             std::shared_ptr<IAdvertisementService> advertisementService,
                             std::shared_ptr<ICrashReportingService> crashReportingService,
                             std::shared_ptr<IATTService> attService,
                             std::shared_ptr<IYoungModeService> youngModeService,
                             std::shared_ptr<IBackgroundMusicService> backgroundMusicService) {
    // Held as a plain pointer, so this state doesn't keep the service alive; the service has to
    // outlive it.
    _appStateService = appStateService.get();
    _uiScreenService = std::move(uiScreenService);
    _specialSceneProvider = std::move(specialSceneProvider);
    _settingsService = std::move(settingsService);
    _advertisementService = std::move(advertisementService);
    _crashReportingService = std::move(crashReportingService);
    _attService = std::move(attService);
    _youngModeService = std::move(youngModeService);
    _backgroundMusicService = std::move(backgroundMusicService);
}

engine::Task<> AppStateBoot::OnEnterAsync() {
    co_await _backgroundMusicService->Enable();
    if (!_youngModeService->IsAgeAsked()) {
        co_await _uiScreenService->ShowScreen<INeutralScreen>([this](INeutralScreen& screen) { ScreenSetup(screen); },
                                                              false, false);
    }
}

engine::Task<> AppStateBoot::OnPostEnterAsync() {
    // Without a stored age the boot transition ends here, leaving the age screen on display.
    if (_youngModeService->IsAgeAsked()) {
        co_await _appStateService->GoToStateAsync<AppStateMenu>();
    }
}

void AppStateBoot::ScreenSetup(INeutralScreen& screen) {
    // Kept in the cache because the handler captures this state; OnExitAsync drops it.
    _disposablesCache.Add(screen.OnAgeChosen().Subscribe([this](const int32_t& age) { OnAgeChosen(age); }));
}

void AppStateBoot::OnAgeChosen(int32_t age) {
    // Stored before the move to the menu begins, so the age is already set when the exit steps
    // run.
    _youngModeService->SetAge(age);
    // Nobody awaits it; a second choice while it runs is refused by the machine (and logged).
    _appStateService->GoToStateAsync<AppStateMenu>().Forget();
}

engine::Task<> AppStateBoot::OnExitAsync() {
    // The three steps run one after another, with the tracking request finished before crash
    // reporting and advertisements start. If one throws, the later ones and the cleanup below are
    // skipped.
    co_await _attService->RequestAuthorizationTracking();
    co_await _crashReportingService->InitializeAsync();
    co_await _advertisementService->InitializeAsync();
    _settingsService->SoundEnabled().SetValue(true);
    // Comes last, so the age screen can still report a choice while the steps above are awaited.
    _disposablesCache.DisposeAll();
}

}  // namespace clamber
