/*
 * Drives one popup from initialisation to hiding and waits in between for its closed event. A
 * tutorial popup takes a detour before it is shown: the database's first tag is looked up, its
 * asset loaded and handed over, so that the content is there when Show runs.
 */
#include "app/composition/TestPopupEntryPoint.h"

#include "app/composition/GameContent.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/tasks/FirstAsync.h"
#include "meta/Tutorial.h"
#include "meta/TutorialDatabase.h"
#include "ui/framework/IPopup.h"
#include "ui/framework/ITutorialPopup.h"

namespace clamber {

TestPopupEntryPoint::TestPopupEntryPoint(IPopup& popup, std::shared_ptr<TutorialDatabase> tutorialDatabase)
    : _popup(popup), _tutorialDatabase(std::move(tutorialDatabase)) {}

engine::Task<> TestPopupEntryPoint::StartAsync(engine::CancellationToken cancellation) {
    co_await _popup.InitializeAsync();
    if (dynamic_cast<ITutorialPopup*>(&_popup) != nullptr) {
        co_await SetFirstTutorialAsync();
    }
    // Subscribed before the show, so that a close during it is heard.
    engine::Task<engine::Unit> closed = engine::FirstAsync(_popup.OnClosed(), cancellation);
    co_await _popup.Show();
    engine::Log::Info("[TestPopupEntryPoint] Popup shown: waiting for it to close");
    co_await std::move(closed);
    co_await _popup.Hide();
    engine::Log::Info("[TestPopupEntryPoint] Popup closed");
}

engine::Task<> TestPopupEntryPoint::SetFirstTutorialAsync() {
    // The null test has to come first, and front() below needs a list that isn't empty.
    if (_tutorialDatabase == nullptr || _tutorialDatabase->GetAllTags().empty()) {
        throw engine::GameError(
            "TestPopupEntryPoint: a tutorial popup needs a TutorialDatabase with a tutorial, from the scene's "
            "test-mode installers");
    }
    const std::string tag = _tutorialDatabase->GetAllTags().front();
    // Kept in the member, not in a local, so that the handle outlives this coroutine.
    _tutorial = co_await GameContent("TestPopupEntryPoint")
                    .LoadAssetAsync<Tutorial>(_tutorialDatabase->GetTutorialByTag(tag).address);
    // Reached only after the pointer cast in StartAsync succeeded, so this reference cast doesn't
    // throw std::bad_cast.
    dynamic_cast<ITutorialPopup&>(_popup).SetTutorial(_tutorial.shared());
}

}  // namespace clamber
