/*
 * Lists the achievements by rebuilding the rows on each show: old rows are hidden and destroyed,
 * then one row is made from the template per achievement and filled once. Construct must have
 * supplied the service and InitializeAsync must have run before Show. The back button is only
 * passed on through the _onBack subject.
 */
#include "ui/menu/AchievementsScreen.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"
#include "engine/ui/Button.h"
#include "meta/IAchievementsService.h"
#include "ui/menu/AchievementDisplayView.h"
#include "ui/menu/MenuTemplates.h"

namespace clamber {

void AchievementsScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_achievementDisplayView", _achievementDisplayView);
    binder.Field("_backButton", _backButton);
    binder.Field("_achievementsContainer", _achievementsContainer);
}

void AchievementsScreen::OnDestroy() {
    _subscriptions.Dispose();
}

void AchievementsScreen::Construct(std::shared_ptr<IAchievementsService> achievementsService) {
    _achievementsService = std::move(achievementsService);
}

engine::Task<> AchievementsScreen::InitializeAsync() {
    co_await ABaseScreen::InitializeAsync();
    _subscriptions.Add(_backButton->OnClick().Subscribe([this](const engine::Unit&) { _onBack.OnNext(); }));
}

engine::Task<> AchievementsScreen::Show(bool instantly) {
    // Comes before any row is touched, so a show that is too early leaves the list alone.
    RequireInitialized();
    // The old rows leave the list at once; their objects go at the end of the frame.
    std::vector<engine::Transform*> rows = _achievementsContainer->children();
    // Walks a copy of the child list, so changes to the container's children cannot upset the
    // loop.
    for (engine::Transform* row : rows) {
        row->gameObject().SetActive(false);
        engine::Destroy(row->gameObject());
    }
    for (IAchievement* achievement : _achievementsService->Achievements()) {
        MenuTemplates::Instantiate<AchievementDisplayView>(*_achievementDisplayView, _achievementsContainer,
                                                           "AchievementsScreen._achievementDisplayView")
            .SetAchievement(*achievement);
    }
    // Runs after the rows exist, so the screen appears with its list already filled.
    co_await ABaseScreen::Show(instantly);
}

}  // namespace clamber
