/*
 * Loads the tutorial chosen by tag and shows it in a popup, whose closing is forwarded as the
 * continue signal. SetTutorial has to run before the state is entered, since ShowAsync reads the
 * tag then. ShowAsync fills the asset handle and the popup pointer; LeaveAsync clears both and
 * hides the popup.
 */
#include "app/game_states/GameStateTutorial.h"

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "meta/Tutorial.h"
#include "meta/TutorialDatabase.h"
#include "platform/ISettingsService.h"
#include "ui/framework/IPopupService.h"
#include "ui/framework/ITutorialPopup.h"

namespace clamber {

void GameStateTutorial::Construct(std::shared_ptr<IPopupService> popupService,
                                  std::shared_ptr<TutorialDatabase> tutorialDatabase,
                                  std::shared_ptr<ISettingsService> settingsService) {
    _popupService = std::move(popupService);
    _tutorialDatabase = std::move(tutorialDatabase);
    _settingsService = std::move(settingsService);
}

GameStateTutorial& GameStateTutorial::SetTutorial(std::string tutorial) {
    _targetTutorial = std::move(tutorial);
    return *this;
}

bool GameStateTutorial::HasTutorial(const std::string& tag) const {
    // Without a database the answer is false, so asking before Construct does no harm.
    return _tutorialDatabase != nullptr && _tutorialDatabase->HasTag(tag);
}

engine::Task<> GameStateTutorial::ShowAsync() {
    auto* content = engine::Engine::Current().GetSystem<engine::ContentSystem>();
    if (content == nullptr) {
        throw engine::GameError("GameStateTutorial needs the content system to load tutorial " + _targetTutorial);
    }
    // A copy held in the coroutine's frame, so it stays valid while the load is awaited.
    const std::string address = _tutorialDatabase->GetTutorialByTag(_targetTutorial).address;
    _tutorialAsyncOperation = co_await content->LoadAssetAsync<Tutorial>(address);
    // The setup captures nothing it owns: g++ 12 destroys a lambda written inside a co_await expression twice.
    co_await _popupService->ShowPopup<ITutorialPopup>([this](ITutorialPopup& popup) {
        popup.SetTutorial(_tutorialAsyncOperation.shared());
        // Kept for LeaveAsync; it stays null when the load throws before the popup is set up.
        _popup = &popup;
        Forward(popup.OnClosed(), _onContinue);
    });
}

engine::Task<> GameStateTutorial::LeaveAsync() {
    // Before its hide, while the popup is surely there: the asset goes with this stay, not with the popup.
    if (_popup != nullptr) {
        _popup->SetTutorial(nullptr);
        _popup = nullptr;
    }
    _tutorialAsyncOperation.Release();
    co_await _popupService->HideCurrentPopup();
}

}  // namespace clamber
