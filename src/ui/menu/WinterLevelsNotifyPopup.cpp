/*
 * Connects the winter notice's two buttons to the service that shows and hides it. The popup
 * doesn't close itself: both buttons ask the service to do so.
 */
#include "ui/menu/WinterLevelsNotifyPopup.h"

#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "meta/IWinterLevelNotifyService.h"

namespace clamber {

void WinterLevelsNotifyPopup::Bind(engine::FieldBinder& binder) {
    ABasePopup::Bind(binder);
    binder.Field("_closeButton", _closeButton);
    binder.Field("_winterRoadmapButton", _winterRoadmapButton);
}

void WinterLevelsNotifyPopup::OnDestroy() {
    _subscriptions.Dispose();
}

void WinterLevelsNotifyPopup::Construct(std::shared_ptr<IWinterLevelNotifyService> winterLevelNotifyService) {
    _winterLevelNotifyService = std::move(winterLevelNotifyService);
}

engine::Task<> WinterLevelsNotifyPopup::InitializeAsync() {
    // The base is initialized before any click can reach the callbacks below.
    co_await ABasePopup::InitializeAsync();
    _subscriptions.Add(_closeButton->OnClick().Subscribe(
        [this](const engine::Unit&) { _winterLevelNotifyService->HideDailyRewardScreen(); }));
    _subscriptions.Add(_winterRoadmapButton->OnClick().Subscribe([this](const engine::Unit&) {
        // The roadmap is asked for first, then the notice is closed.
        _winterLevelNotifyService->ShowWinterRoadmap();
        _winterLevelNotifyService->HideDailyRewardScreen();
    }));
}

engine::IObservable<engine::Unit>& WinterLevelsNotifyPopup::OnClosed() {
    // This is the close button's own click, so leaving through the roadmap button doesn't raise
    // it. Bind must have set the button.
    return _closeButton->OnClick();
}

}  // namespace clamber
