/*
 * Settles a won level on entry and then shows the result. The accumulated coins must be set before
 * entry, because rating, payment and screen all add them to the coins of the loaded level. Payment
 * comes first and leaves its amount in _totalReward, from which the screen setup works out the
 * balance before the win. Money levels take a shorter path that skips the rating. The screen's
 * buttons are forwarded as this state's signals until the exit drops the subscriptions.
 */
#include "app/game_states/GameStateWin.h"

#include <algorithm>

#include "app/game_states/LoadedMainGameMode.h"
#include "common/IGameScenesProvider.h"
#include "common/IPaymentService.h"
#include "common/IReward.h"
#include "content/Roadmaps.h"
#include "level/runtime/IMainGameMode.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPlayTimeService.h"
#include "meta/IAchievementsService.h"
#include "meta/ILevelMetaDataService.h"
#include "meta/ILevelsStatusService.h"
#include "meta/ITutorialCompletionService.h"
#include "ui/framework/IUiScreenService.h"
#include "ui/framework/IWinScreen.h"

namespace clamber {

void GameStateWin::Construct(std::shared_ptr<IUiScreenService> uiScreenService,
                             std::shared_ptr<IGameScenesProvider> gameScenesProvider,
                             std::shared_ptr<IPaymentService> paymentService,
                             std::shared_ptr<ILevelsStatusService> levelsStatusService,
                             std::shared_ptr<ITutorialCompletionService> tutorialCompletionService,
                             std::shared_ptr<ILevelMetaDataService> levelMetaDataService,
                             std::shared_ptr<IAchievementsService> achievementsService) {
    _uiScreenService = std::move(uiScreenService);
    _gameScenesProvider = std::move(gameScenesProvider);
    _paymentService = std::move(paymentService);
    _levelsStatusService = std::move(levelsStatusService);
    _tutorialCompletionService = std::move(tutorialCompletionService);
    _levelMetaDataService = std::move(levelMetaDataService);
    _achievementsService = std::move(achievementsService);
}

engine::Task<> GameStateWin::OnEnterAsync() {
    IMainGameMode& mode = LoadedMainGameMode(*_gameScenesProvider);
    // Only the coins of the segment just finished; those of earlier segments are in
    // _accumulatedCoins.
    const int32_t levelCoins = mode.LevelCoinsService().CurrentCoins().Value();
    if (_gameScenesProvider->CurrentRoadmap() == Roadmaps::kMoneyLevel) {
        // Kept in the field because SetupScreenAsBonus subtracts it from the balance again.
        _totalReward = levelCoins + _accumulatedCoins;
        _paymentService->IncreaseCurrency(ECurrencyType::Coins, _totalReward);
    } else {
        RateAndReward(mode);
    }
    // Both notices go out before the screen is awaited, so they don't wait for it to be shown.
    _achievementsService->NotifyLevelWon(_gameScenesProvider->CurrentRoadmap());
    _achievementsService->NotifyCoinsCollected(levelCoins + _accumulatedCoins);
    if (_gameScenesProvider->CurrentRoadmap() == Roadmaps::kMoneyLevel) {
        co_await _uiScreenService->ShowScreen<IWinScreen>([this](IWinScreen& screen) { SetupScreenAsBonus(screen); },
                                                          false, false);
    } else {
        co_await _uiScreenService->ShowScreen<IWinScreen>([this](IWinScreen& screen) { SetupScreen(screen); }, false,
                                                          false);
    }
}

void GameStateWin::RateAndReward(IMainGameMode& mode) {
    const std::string roadmap = _gameScenesProvider->CurrentRoadmap();
    const int32_t level = _gameScenesProvider->CurrentLevel();
    // Read before SetStars below can overwrite it, as the difference has to be taken against the
    // earlier rating.
    const StarsCount stored = _levelsStatusService->GetStars(roadmap, level);
    if (roadmap == Roadmaps::kJungle) {
        if (level == 1) {
            _tutorialCompletionService->MarkCompleted();
        }
        // Here the level's own count is the rating; the coins play no part in it.
        _nextStars = mode.StarsCount();
    } else if (roadmap == Roadmaps::kSnow) {
        // Rated over all segments together: 30 of 32 coins earlier and 18 of 18 now make 48 of 50,
        // a ratio of 0.96 and so three stars.
        _nextStars = StarsByCoins(_accumulatedCoins + mode.LevelCoinsService().CurrentCoins().Value(),
                                  _maxAccumulatedCoins + mode.LevelCoinsService().MaxCoins().Value());
    } else {
        // Any other roadmap stores three stars for a win.
        _nextStars = StarsCount::Three;
    }
    if (_levelMetaDataService->HasMetaData(roadmap, level)) {
        _levelMetaDataService->DeleteMetaData(roadmap, level);
    }
    // Two stars stored and three earned give 1, and the new rating is saved; two stored and one
    // earned give -1, and the stored rating stays.
    _starsDelta = StarsCountExtensions::ToInt(_nextStars) - StarsCountExtensions::ToInt(stored);
    if (_starsDelta > 0) {
        _levelsStatusService->SetStars(roadmap, level, _nextStars);
    }
    // One coin is paid for each star the level reports, on every win and not just on a better
    // rating: 20 coins now, 2 stars and 30 coins from earlier segments pay 52.
    _totalReward = mode.LevelCoinsService().CurrentCoins().Value() + StarsCountExtensions::ToInt(mode.StarsCount()) +
                   _accumulatedCoins;
    _paymentService->IncreaseCurrency(ECurrencyType::Coins, _totalReward);
}

StarsCount GameStateWin::StarsByCoins(int32_t coins, int32_t maxCoins) {
    // Leaves before the division below, which would otherwise divide by zero.
    if (maxCoins <= 0) {
        return StarsCount::One;
    }
    // Single precision: 19 of 20 is 0.95 and gives two stars, 15 of 20 is 0.75 and gives one.
    const float ratio = static_cast<float>(coins) / static_cast<float>(maxCoins);
    if (ratio > 0.95f) {
        return StarsCount::Three;
    }
    // The bound itself is excluded, as with the one above: 16 of 20 is 0.8 and gives two stars.
    if (ratio > 0.75f) {
        return StarsCount::Two;
    }
    return StarsCount::One;
}

void GameStateWin::SetupScreen(IWinScreen& screen) {
    IMainGameMode& mode = LoadedMainGameMode(*_gameScenesProvider);
    const int32_t levelCoins = mode.LevelCoinsService().CurrentCoins().Value();
    // Progress uses the same sums as the rating in RateAndReward, so the coins shown match the
    // stars. Other levels show their play time instead.
    if (_gameScenesProvider->CurrentRoadmap() == Roadmaps::kSnow) {
        screen.SetProgress(_accumulatedCoins + levelCoins,
                           _maxAccumulatedCoins + mode.LevelCoinsService().MaxCoins().Value());
        screen.SetStars(_nextStars);
    } else {
        screen.SetTime(mode.PlayTimeService().CurrentTime().Value());
        screen.SetStars(mode.StarsCount());
    }
    screen.SetThreeStarTime(mode.ThreeStarTime());
    screen.SetTwoStarTime(mode.TwoStarTime());
    screen.SetLevel(_gameScenesProvider->CurrentLevel());
    // The reward is already in the balance by now, so it is taken off to show the money held
    // before the win: 100 coins plus a reward of 52 are stored as 152 and shown as 100.
    screen.SetMoney(Balance() - _totalReward);
    screen.SetReward(std::make_shared<Reward>(levelCoins + _accumulatedCoins));
    // A replay with a lower rating has a negative difference, which is shown as a bonus of zero.
    screen.SetBonusReward(std::make_shared<Reward>(std::max(_starsDelta, 0)));
    SubscribeToScreen(screen);
}

void GameStateWin::SetupScreenAsBonus(IWinScreen& screen) {
    IMainGameMode& mode = LoadedMainGameMode(*_gameScenesProvider);
    screen.SetStars(StarsCount::Three);
    screen.HideTime();
    screen.HideThreeStarTime();
    screen.HideTwoStarTime();
    screen.SetBonusLevel();
    screen.SetMoney(Balance() - _totalReward);
    screen.SetReward(std::make_shared<Reward>(mode.LevelCoinsService().CurrentCoins().Value() + _accumulatedCoins));
    screen.HideBonusReward();
    SubscribeToScreen(screen);
}

void GameStateWin::SubscribeToScreen(IWinScreen& screen) {
    // The handlers capture this state, so the cache must drop them on exit; left in place, they
    // would signal twice if the same screen were set up again.
    _disposablesCache.Add(screen.OnContinue().Subscribe([this](const engine::Unit&) { _onNextLevel.OnNext(); }));
    _disposablesCache.Add(screen.OnBack().Subscribe([this](const engine::Unit&) { _onBack.OnNext(); }));
}

int32_t GameStateWin::Balance() const {
    return _paymentService->GetCurrency(ECurrencyType::Coins).Value();
}

engine::Task<> GameStateWin::OnExitAsync() {
    co_await _uiScreenService->HideCurrentScreen(false);
    // Done after the hide has finished, so the buttons stay connected until then.
    _disposablesCache.DisposeAll();
}

}  // namespace clamber
