#pragma once

#include <cstdint>
#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/IAsyncStateHandler.h"
#include "engine/di/IDisposableService.h"

namespace clamber {

class IAdvertisementService;
class IAppStateService;
class IATTService;
class IBackgroundMusicService;
class ICrashReportingService;
class INeutralScreen;
class ISettingsService;
class ISpecialSceneProvider;
class IUiScreenService;
class IYoungModeService;

// The application's first state. Entering starts the music and, until an age is stored, shows the age screen;
// with an age stored it goes straight on to the menu, otherwise the chosen age is stored and the menu follows.
// Leaving (on the way to the menu, under the loading screen) asks for tracking consent, starts crash reporting
// and the ads, which read the age just stored, and switches the sound on: the game is silent until then.
class AppStateBoot final : public IAsyncStateHandler, public engine::IDisposableService {
public:
    void Construct(std::shared_ptr<IAppStateService> appStateService, std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<ISpecialSceneProvider> specialSceneProvider,
                   std::shared_ptr<ISettingsService> settingsService,
                   std::shared_ptr<IAdvertisementService> advertisementService,
                   std::shared_ptr<ICrashReportingService> crashReportingService,
                   std::shared_ptr<IATTService> attService, std::shared_ptr<IYoungModeService> youngModeService,
                   std::shared_ptr<IBackgroundMusicService> backgroundMusicService);

    engine::Task<> OnEnterAsync() override;
    engine::Task<> OnPostEnterAsync() override;
    engine::Task<> OnExitAsync() override;

    void Dispose() override { _disposablesCache.Dispose(); }

private:
    void ScreenSetup(INeutralScreen& screen);
    void OnAgeChosen(int32_t age);

    // The machine owns this state: a plain pointer, so that the two don't keep each other alive.
    IAppStateService* _appStateService = nullptr;
    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<ISpecialSceneProvider> _specialSceneProvider;
    std::shared_ptr<ISettingsService> _settingsService;
    std::shared_ptr<IAdvertisementService> _advertisementService;
    std::shared_ptr<ICrashReportingService> _crashReportingService;
    std::shared_ptr<IATTService> _attService;
    std::shared_ptr<IYoungModeService> _youngModeService;
    std::shared_ptr<IBackgroundMusicService> _backgroundMusicService;
    DisposablesCache _disposablesCache;
};

}  // namespace clamber
