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

// The boosters shop over the frozen level; boosters bought there act on the running level. The HUD shown by the
// playing state replaces the shop screen.
class GameStateShop final : public IAsyncStateHandler, public engine::IDisposableService {
public:
    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider);

    engine::IObservable<engine::Unit>& OnBack() { return _onBack; }

    engine::Task<> OnEnterAsync() override;
    engine::Task<> OnPostEnterAsync() override { co_return; }
    engine::Task<> OnExitAsync() override;

    void Dispose() override { _disposablesCache.Dispose(); }

private:
    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    engine::Subject<engine::Unit> _onBack;
    DisposablesCache _disposablesCache;
};

}  // namespace clamber
