#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/IAsyncStateHandler.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace clamber {

class IGameScenesProvider;
class IPopupService;
class IUiScreenService;

// A new skin won, presented in its popup over the frozen level; closing the popup leads to the shop.
class GameStateNewSkin final : public IAsyncStateHandler, public engine::IDisposableService {
public:
    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                   std::shared_ptr<IPopupService> popupService);

    engine::IObservable<engine::Unit>& OnGoToShop() { return _onGoToShop; }

    engine::Task<> OnEnterAsync() override;
    engine::Task<> OnPostEnterAsync() override { co_return; }
    engine::Task<> OnExitAsync() override;

    void Dispose() override { _disposablesCache.Dispose(); }

private:
    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    std::shared_ptr<IPopupService> _popupService;
    engine::Subject<engine::Unit> _onGoToShop;
    DisposablesCache _disposablesCache;
};

}  // namespace clamber
