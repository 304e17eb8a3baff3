#pragma once

#include <memory>
#include <string>

#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/IAsyncStateHandler.h"
#include "engine/content/AssetHandle.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace clamber {

class IPopupService;
class ISettingsService;
class Tutorial;
class TutorialDatabase;

// A tutorial a trigger in the level asked for, in its popup over the frozen, silent level. Each stay loads the
// tutorial's asset and releases it on leaving.
class GameStateTutorial final : public IAsyncStateHandler, public engine::IDisposableService {
public:
    void Construct(std::shared_ptr<IPopupService> popupService, std::shared_ptr<TutorialDatabase> tutorialDatabase,
                   std::shared_ptr<ISettingsService> settingsService);

    engine::IObservable<engine::Unit>& OnContinue() { return _onContinue; }
    // The tag of the tutorial the next entry shows.
    GameStateTutorial& SetTutorial(std::string tutorial);

    engine::Task<> OnEnterAsync() override;
    engine::Task<> OnPostEnterAsync() override { co_return; }
    engine::Task<> OnExitAsync() override;

    void Dispose() override { _disposablesCache.Dispose(); }

private:
    std::shared_ptr<IPopupService> _popupService;
    std::shared_ptr<TutorialDatabase> _tutorialDatabase;
    std::shared_ptr<ISettingsService> _settingsService;
    engine::Subject<engine::Unit> _onContinue;
    DisposablesCache _disposablesCache;
    std::string _targetTutorial;
    bool _prevSoundState = false;
    engine::AssetHandle<Tutorial> _tutorialAsyncOperation;
};

}  // namespace clamber
