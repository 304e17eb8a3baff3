#pragma once

#include <memory>
#include <string>

#include "app/game_states/AOverlayGameState.h"
#include "engine/content/AssetHandle.h"

namespace clamber {

class ITutorialPopup;

class IPopupService;
class ISettingsService;
class Tutorial;
class TutorialDatabase;

// A tutorial a trigger in the level asked for, in its popup over the frozen, silent level. Each stay loads the
// tutorial's asset and releases it on leaving.
class GameStateTutorial final : public AOverlayGameState {
public:
    GameStateTutorial() : AOverlayGameState(ELevelHold::FrozenAndSilent) {}

    void Construct(std::shared_ptr<IPopupService> popupService, std::shared_ptr<TutorialDatabase> tutorialDatabase,
                   std::shared_ptr<ISettingsService> settingsService);

    engine::IObservable<engine::Unit>& OnContinue() { return _onContinue; }
    // The tag of the tutorial the next entry shows.
    GameStateTutorial& SetTutorial(std::string tutorial);
    // Whether the tutorial database has a tutorial of this tag (a level's marker may name one it lacks).
    bool HasTutorial(const std::string& tag) const;

private:
    engine::Task<> ShowAsync() override;
    engine::Task<> LeaveAsync() override;

    std::shared_ptr<IPopupService> _popupService;
    std::shared_ptr<TutorialDatabase> _tutorialDatabase;
    engine::Subject<engine::Unit> _onContinue;
    std::string _targetTutorial;
    engine::AssetHandle<Tutorial> _tutorialAsyncOperation;
    // The popup showing it: its scene stays loaded between tutorials, so it is told to let the tutorial go.
    ITutorialPopup* _popup = nullptr;
};

}  // namespace clamber
