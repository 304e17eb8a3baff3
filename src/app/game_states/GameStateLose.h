#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/IAsyncStateHandler.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace clamber {

class IGameScenesProvider;
class IUiScreenService;

// After a death: the lose screen, with its checkpoint button while the level has a checkpoint to go on from.
// A loss stores nothing.
class GameStateLose final : public IAsyncStateHandler, public engine::IDisposableService {
public:
    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider);

    engine::IObservable<engine::Unit>& OnRestart() { return _onRestart; }
    engine::IObservable<engine::Unit>& OnCheckPoint() { return _onCheckPoint; }

    engine::Task<> OnEnterAsync() override;
    engine::Task<> OnPostEnterAsync() override { co_return; }
    engine::Task<> OnExitAsync() override;

    void Dispose() override { _disposablesCache.Dispose(); }

private:
    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    engine::Subject<engine::Unit> _onRestart;
    engine::Subject<engine::Unit> _onCheckPoint;
    DisposablesCache _disposablesCache;
};

}  // namespace clamber
