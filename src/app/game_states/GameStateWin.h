#pragma once

#include <cstdint>
#include <memory>

#include "common/StarsCount.h"
#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/IAsyncStateHandler.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace clamber {

class IAchievementsService;
class IGameScenesProvider;
class ILevelMetaDataService;
class ILevelsStatusService;
class IMainGameMode;
class IPaymentService;
class ITutorialCompletionService;
class IUiScreenService;
class IWinScreen;

// A won level: rates it, keeps a better rating, credits the coins and shows the win screen. It stores, in order:
// the first tutorial completed (on "Jungle" level 1), the level's metadata deleted (no checkpoint to resume any
// more), the improved rating, the coins; and tells the achievements of the win and the coins picked up. A money
// level is neither rated nor stored: it pays its coins and shows three stars without times or bonus.
class GameStateWin final : public IAsyncStateHandler, public engine::IDisposableService {
public:
    void Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                   std::shared_ptr<IPaymentService> paymentService,
                   std::shared_ptr<ILevelsStatusService> levelsStatusService,
                   std::shared_ptr<ITutorialCompletionService> tutorialCompletionService,
                   std::shared_ptr<ILevelMetaDataService> levelMetaDataService,
                   std::shared_ptr<IAchievementsService> achievementsService);

    engine::IObservable<engine::Unit>& OnBack() { return _onBack; }
    engine::IObservable<engine::Unit>& OnNextLevel() { return _onNextLevel; }

    // Coins collected in, and held by, the level's earlier segments.
    void SetAccumulatedCoins(int32_t coins) { _accumulatedCoins = coins; }
    void SetMaxAccumulatedCoins(int32_t coins) { _maxAccumulatedCoins = coins; }

    engine::Task<> OnEnterAsync() override;
    engine::Task<> OnPostEnterAsync() override { co_return; }
    engine::Task<> OnExitAsync() override;

    void Dispose() override { _disposablesCache.Dispose(); }

    // The rating of a "Snow" level: three stars above 95% of the level's coins, two above 75%, else one (also for
    // a level without coins).
    static StarsCount StarsByCoins(int32_t coins, int32_t maxCoins);

private:
    void RateAndReward(IMainGameMode& mode);
    void SetupScreen(IWinScreen& screen);
    void SetupScreenAsBonus(IWinScreen& screen);
    void SubscribeToScreen(IWinScreen& screen);
    int32_t Balance() const;

    std::shared_ptr<IUiScreenService> _uiScreenService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;
    std::shared_ptr<IPaymentService> _paymentService;
    std::shared_ptr<ILevelsStatusService> _levelsStatusService;
    std::shared_ptr<ITutorialCompletionService> _tutorialCompletionService;
    std::shared_ptr<ILevelMetaDataService> _levelMetaDataService;
    std::shared_ptr<IAchievementsService> _achievementsService;

    engine::Subject<engine::Unit> _onBack;
    engine::Subject<engine::Unit> _onNextLevel;
    DisposablesCache _disposablesCache;

    int32_t _totalReward = 0;
    int32_t _starsDelta = 0;
    int32_t _accumulatedCoins = 0;
    int32_t _maxAccumulatedCoins = 0;
    StarsCount _nextStars = StarsCount::Zero;
};

}  // namespace clamber
