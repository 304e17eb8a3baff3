/*
 * Lists the other games by building one icon for each database entry, and reports the back button
 * through its own subject. InitializeAsync must come before Show, which adds the icons first and
 * then lets the base screen appear.
 */
#include "ui/menu/OurGamesScreen.h"

#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"
#include "engine/ui/Button.h"
#include "meta/OurGamesDatabase.h"
#include "ui/menu/MenuTemplates.h"
#include "ui/menu/OurGameIconTemplate.h"

namespace clamber {

void OurGamesScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_backButton", _backButton);
    binder.Field("_ourGameIconTemplate", _ourGameIconTemplate);
    binder.Field("_iconsContainer", _iconsContainer);
    binder.Field("_ourGamesDatabase", _ourGamesDatabase);
}

void OurGamesScreen::OnDestroy() {
    _subscriptions.Dispose();
}

engine::Task<> OurGamesScreen::InitializeAsync() {
    co_await ABaseScreen::InitializeAsync();
    // Connected only after the base has finished initializing, so earlier taps are not reported.
    _subscriptions.Add(_backButton->OnClick().Subscribe([this](const engine::Unit&) { _onBack.OnNext(); }));
}

engine::Task<> OurGamesScreen::Show(bool instantly) {
    // Comes before the loop so that a call made too early adds no icons.
    RequireInitialized();
    for (const OurGamesDatabase::OurGameIcon& game : _ourGamesDatabase->OurGameIcons()) {
        // The last argument only names the field in the error for a template whose root lacks the
        // component.
        MenuTemplates::Instantiate<OurGameIconTemplate>(*_ourGameIconTemplate, _iconsContainer,
                                                        "OurGamesScreen._ourGameIconTemplate")
            .Init(game);
    }
    co_await ABaseScreen::Show(instantly);
}

}  // namespace clamber
