/*
 * Shows a running game by subscribing to its coins, play time and booster effects, and writing
 * each change into the bound views. AttachGame owns that link: it drops the earlier subscriptions
 * before making new ones, and OnDestroy drops the last ones. The callbacks use the bound views
 * directly, so Bind has to come before AttachGame.
 */
#include "ui/level/MainGameModeScreen.h"

#include <string>
#include <utility>

#include "common/ICharacterEffects.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/runtime/IMainGameMode.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPlayTimeService.h"
#include "ui/framework/MoneyDisplayView.h"
#include "ui/level/BoostersUI.h"

namespace clamber {
namespace {

// An effect whose time drops below this has run out (a reset sets every effect to 0).
constexpr float kStoppedEffectTime = 0.1f;

}  // namespace

void MainGameModeScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_backButton", _backButton);
    binder.Field("_shopButton", _shopButton);
    binder.Field("_timeContainer", _timeContainer);
    binder.Field("_timeText", _timeText);
    binder.Field("_moneyDisplay", _moneyDisplay);
    binder.Field("_boostersUI", _boostersUI);
}

void MainGameModeScreen::OnDestroy() {
    // The cache is made by the first AttachGame, so a screen that never had a game has nothing to
    // dispose.
    if (_disposableCache != nullptr) {
        _disposableCache->DisposeAll();
    }
}

engine::IObservable<engine::Unit>& MainGameModeScreen::OnBack() {
    return _backButton->OnClick();
}

engine::IObservable<engine::Unit>& MainGameModeScreen::OnShop() {
    return _shopButton->OnClick();
}

IMainGameModeScreen& MainGameModeScreen::AttachGame(IMainGameMode& mainGameMode) {
    if (_disposableCache == nullptr) {
        _disposableCache = std::make_unique<DisposablesCache>();
    }
    // Must precede the new subscriptions, or the earlier game would go on writing into the same
    // texts and indicators.
    _disposableCache->DisposeAll();

    ILevelCoinsService& coins = mainGameMode.LevelCoinsService();
    // The coin service is captured by reference and has to live as long as this subscription. The
    // total is read again at each coin change, so 12 coins of 40 give "12/40".
    _disposableCache->Add(coins.CurrentCoins().Subscribe(
        [this, &coins](const int32_t& value) { _moneyDisplay->SetCoinsProgress(value, coins.MaxCoins().Value()); }));
    // The cast drops the fraction instead of rounding: 9.99 seconds still show as "9".
    _disposableCache->Add(mainGameMode.PlayTimeService().CurrentTime().Subscribe(
        [this](const float& seconds) { _timeText->SetText(std::to_string(static_cast<int32_t>(seconds))); }));

    ICharacterEffects& effects = mainGameMode.PlayerEffects();
    // Boosters that started before the attachment were announced before this screen was listening,
    // so their indicators are started from the current list.
    for (const auto& [effect, time] : effects.ActiveEffects()) {
        _boostersUI->StartAnimationByBooster({effect, time});
    }
    _disposableCache->Add(
        effects.AddedBooster().Subscribe([this](const std::pair<ECharacterEffectType, float>& booster) {
            _boostersUI->StartAnimationByBooster(booster);
        }));
    _disposableCache->Add(effects.ActiveEffects().ObserveReplace().Subscribe(
        [this](const engine::DictionaryReplaceEvent<ECharacterEffectType, float>& change) {
            // Replacements above the limit are ordinary countdown steps and are ignored. A step
            // from 0.35 to 0.05 stops the indicator, and so does a reset to 0.
            if (change.newValue < kStoppedEffectTime) {
                _boostersUI->StopAnimation(change.key);
            }
        }));
    return *this;
}

// Hides the container only: the time subscription goes on updating the text, so it is current when
// shown again.
IMainGameModeScreen& MainGameModeScreen::SetTimerEnabled(bool isEnabled) {
    _timeContainer->SetActive(isEnabled);
    return *this;
}

IMainGameModeScreen& MainGameModeScreen::SetShopEnabled(bool isEnabled) {
    _shopButton->gameObject().SetActive(isEnabled);
    return *this;
}

}  // namespace clamber
