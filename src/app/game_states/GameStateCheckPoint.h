#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/IAsyncStateHandler.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace clamber {

class IGameScenesProvider;
class ISettingsService;
class IUiScreenService;

// The offer to keep the checkpoint reached, over a frozen, silent level. What the screen asks before it reports a
// save (a rewarded ad) is the screen's business. The screen stays until the next state's screen replaces it.
class GameStateCheckPoint final : public IAsyncStateHandler, public engine::IDisposableService {
public:
    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                   std::shared_ptr<ISettingsService> settingsService);

    engine::IObservable<engine::Unit>& OnSave() { return _onSave; }
    engine::IObservable<engine::Unit>& OnContinue() { return _onContinue; }

    engine::Task<> OnEnterAsync() override;
    engine::Task<> OnPostEnterAsync() override { co_return; }
    engine::Task<> OnExitAsync() override;

    void Dispose() override { _disposablesCache.Dispose(); }

private:
    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    std::shared_ptr<ISettingsService> _settingsService;
    engine::Subject<engine::Unit> _onSave;
    engine::Subject<engine::Unit> _onContinue;
    DisposablesCache _disposablesCache;
    bool _prevSoundState = false;
};

}  // namespace clamber
