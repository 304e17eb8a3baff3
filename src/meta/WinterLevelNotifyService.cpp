/*
 * Shows a one-time notice and keeps on disk that it was shown. Construct has to run first, then
 * InitializeAsync, which fills _saveData; TryShowPopup throws until that is set, and turns it to
 * shown once the save succeeds. A request for the winter roadmap goes out as the id "Snow" to the
 * subscribers of the subject.
 */
#include "meta/WinterLevelNotifyService.h"

#include <utility>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "ui/framework/IWinterLevelsNotifyPopup.h"

namespace clamber {

void WinterLevelNotifyService::Construct(std::shared_ptr<BinarySerializer> serializer,
                                         std::shared_ptr<IPopupService> popupService) {
    if (!serializer || !popupService) {
        throw engine::GameError("WinterLevelNotifyService needs a serializer and the popup service");
    }
    _serializer = std::move(serializer);
    _popupService = std::move(popupService);
}

engine::Task<> WinterLevelNotifyService::InitializeAsync() {
    if (!_serializer) {
        throw engine::GameError("WinterLevelNotifyService is not constructed");
    }
    auto [loaded, result] = _serializer->TryLoad<WinterLevelNotifyServiceSaveData>(Filename);
    _saveData = loaded;
    if (result == BinarySerializer::ELoadResult::Missing || result == BinarySerializer::ELoadResult::Damaged) {
        // Not a change of the player's: a disk that refuses it must not keep the start screen from opening.
        try {
            _serializer->Save(*_saveData, Filename);
        } catch (const engine::GameError& error) {
            // The record in memory stays set after a failed write, so TryShowPopup can still run
            // in this session.
            engine::Log::Error("Can't write whether the winter notice was shown: {}", error.what());
        }
    }
    co_return;
}

void WinterLevelNotifyService::TryShowPopup() {
    if (!_saveData) {
        throw engine::GameError("WinterLevelNotifyService is not initialized");
    }
    if (_saveData->popupWasAlreadyShowing) {
        return;
    }
    WinterLevelNotifyServiceSaveData shown{true};
    _serializer->Save(shown, Filename);
    // Changed only after Save has returned: if it throws, memory still says "not shown" and a
    // later call tries again.
    _saveData = shown;
    _popupService->ShowPopup<IWinterLevelsNotifyPopup>().Forget();
}

void WinterLevelNotifyService::HideDailyRewardScreen() {
    _popupService->HideCurrentPopup().Forget();
}

void WinterLevelNotifyService::ShowWinterRoadmap() {
    _onGoWinterRoadmap.OnNext("Snow");
}

}  // namespace clamber
