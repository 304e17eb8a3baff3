/*
 * Holds the bodies of the doubles' coroutines and the registration that lets scene files create
 * them. Each show and hide writes a log line and updates the shown flag, so a test can check both
 * the order of events and the current state. Apart from a screen's configurable show time and the
 * ad wait of the checkpoint screen, these coroutines finish without suspending.
 */
#include "ScreenDoubles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tasks/DestroyCancellation.h"
#include "engine/tasks/Scheduler.h"
#include "meta/Tutorial.h"
#include "platform/IAdvertisementService.h"

namespace clamber::testing {

// Lets a scene file decide how long this screen takes to show.
void ScreenDouble::Bind(engine::FieldBinder& binder) {
    binder.Field("_showFrames", _showFrames);
}

// Logs at the start but sets shown at the end, so during a slow show a test sees the log line
// while shown is still false. With _showFrames at 2, that lasts for two awaited frames.
engine::Task<> ScreenDouble::Show(bool) {
    engine::Log::Info("[Screen] Show {}", Name());
    for (int32_t frame = 0; frame < _showFrames; ++frame) {
        // The token ties the wait to the game object, so a show that is interrupted by the
        // object's destruction doesn't go on to touch a dead component.
        co_await engine::NextFrame(engine::GetCancellationTokenOnDestroy(gameObject()));
    }
    shown = true;
}

engine::Task<> ScreenDouble::Hide(bool) {
    engine::Log::Info("[Screen] Hide {}", Name());
    shown = false;
    co_return;
}

void CheckPointScreenDouble::Construct(std::shared_ptr<clamber::IAdvertisementService> advertisementService) {
    _advertisementService = std::move(advertisementService);
}

engine::Task<AdvertisementStatus> CheckPointScreenDouble::WatchAdToSave() {
    // Needs Construct to have been called, since the service is used without a null check.
    AdvertisementStatus status = co_await _advertisementService->ShowRewardedAsync("save");
    if (status == AdvertisementStatus::Completed) {
        // Fired before the status is returned, so subscribers to OnSave hear of the save before
        // the awaiting caller continues. Any other status returns without a save.
        save.OnNext();
    }
    co_return status;
}

engine::Task<> PopupDouble::Show() {
    engine::Log::Info("[Popup] Show {}", Name());
    shown = true;
    co_return;
}

engine::Task<> PopupDouble::Hide() {
    engine::Log::Info("[Popup] Hide {}", Name());
    shown = false;
    co_return;
}

engine::Task<> LoadingScreenDouble::Show() {
    engine::Log::Info("[LoadingScreen] Show");
    shown = true;
    co_return;
}

engine::Task<> LoadingScreenDouble::Hide() {
    engine::Log::Info("[LoadingScreen] Hide");
    shown = false;
    co_return;
}

// Must run before a scene that uses these components is loaded. ScreenDouble and PopupDouble are
// left out because they are abstract, and a new double needs its own line here.
void RegisterScreenDoubles() {
    engine::TypeRegistry& registry = engine::TypeRegistry::Current();
    registry.RegisterComponent<StartScreenDouble>();
    registry.RegisterComponent<RoadmapSelectionScreenDouble>();
    registry.RegisterComponent<RoadmapScreenDouble>();
    registry.RegisterComponent<FirstTutorialScreenDouble>();
    registry.RegisterComponent<SettingsScreenDouble>();
    registry.RegisterComponent<AchievementsScreenDouble>();
    registry.RegisterComponent<OurGamesScreenDouble>();
    registry.RegisterComponent<ShopScreenDouble>();
    registry.RegisterComponent<WinScreenDouble>();
    registry.RegisterComponent<LoseScreenDouble>();
    registry.RegisterComponent<PauseScreenDouble>();
    registry.RegisterComponent<CheckPointScreenDouble>();
    registry.RegisterComponent<IngameShopScreenDouble>();
    registry.RegisterComponent<MainGameModeScreenDouble>();
    registry.RegisterComponent<NeutralScreenDouble>();
    registry.RegisterComponent<NewSkinPopupDouble>();
    registry.RegisterComponent<TutorialPopupDouble>();
    registry.RegisterComponent<BuyBoosterPopupDouble>();
    registry.RegisterComponent<DailyRewardPopupDouble>();
    registry.RegisterComponent<WinterLevelsNotifyPopupDouble>();
    registry.RegisterComponent<LoadingScreenDouble>();
}

}  // namespace clamber::testing
