#include "ui/level/LevelScreenPreview.h"

#include "common/IGameScenesProvider.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneInjection.h"
#include "engine/di/IObjectResolver.h"
#include "engine/localization/Localization.h"
#include "engine/render/Image.h"
#include "meta/IPaymentService.h"
#include "meta/Tutorial.h"
#include "platform/IAdvertisementService.h"
#include "ui/framework/AnimatedUIPanel.h"
#include "ui/framework/IPopupMessageService.h"
#include "ui/framework/IPopupService.h"
#include "ui/level/BoosterTerms.h"
#include "ui/level/BuyBoosterPopup.h"
#include "ui/level/CheckPointScreen.h"
#include "ui/level/IngameShopScreen.h"
#include "ui/level/LoseScreen.h"
#include "ui/level/MoneyDisplayWidget.h"
#include "ui/level/PauseScreen.h"
#include "ui/level/TutorialPopup.h"
#include "ui/level/WinScreen.h"

namespace clamber {

void LevelScreenPreview::Bind(engine::FieldBinder& binder) {
    binder.Field("_screen", _screen);
    binder.Field("_stars", _stars);
    binder.Field("_level", _level);
    binder.Field("_time", _time);
    binder.Field("_threeStarTime", _threeStarTime);
    binder.Field("_twoStarTime", _twoStarTime);
    binder.Field("_reward", _reward);
    binder.Field("_bonus", _bonus);
    binder.Field("_money", _money);
    binder.Field("_checkPoint", _checkPoint);
    binder.Field("_roadmap", _roadmap);
    binder.Field("_tutorial", _tutorial);
    binder.Field("_booster", _booster);
    binder.Field("_price", _price);
    binder.Field("_sprite", _sprite);
}

void LevelScreenPreview::Construct(engine::IObjectResolver& resolver) {
    if (_screen == nullptr) {
        throw engine::GameError("LevelScreenPreview " + gameObject().name() + ": _screen must be set");
    }
    InjectScreen(resolver);
    Fill();
}

// The scope's game services where it has them all; the preview's own otherwise.
void LevelScreenPreview::InjectScreen(engine::IObjectResolver& resolver) {
    if (resolver.TryResolve<IPaymentService>() != nullptr && resolver.TryResolve<IAdvertisementService>() != nullptr &&
        resolver.TryResolve<IGameScenesProvider>() != nullptr && resolver.TryResolve<IPopupService>() != nullptr &&
        resolver.TryResolve<IPopupMessageService>() != nullptr) {
        engine::InjectGameObject(resolver, *_screen);
        return;
    }
    _services = PreviewServices::Make(_money, _roadmap);
    if (auto* checkPoint = _screen->GetComponent<CheckPointScreen>()) {
        checkPoint->Construct(_services.advertisement, _services.payment, _services.gameScenes);
        checkPoint->MarkInjected();
    }
    if (auto* shop = _screen->GetComponent<IngameShopScreen>()) {
        shop->Construct(_services.advertisement, _services.payment, _services.popups, _services.messages,
                        _services.gameScenes);
        shop->MarkInjected();
    }
    if (auto* widget = _screen->GetComponentInChildren<MoneyDisplayWidget>(true)) {
        widget->Construct(_services.payment);
        widget->MarkInjected();
    }
}

void LevelScreenPreview::Fill() {
    if (auto* win = _screen->GetComponent<IWinScreen>()) {
        win->SetStars(static_cast<StarsCount>(_stars))
            .SetLevel(_level)
            .SetTime(_time)
            .SetThreeStarTime(_threeStarTime)
            .SetTwoStarTime(_twoStarTime)
            .SetReward(std::make_shared<Reward>(_reward))
            .SetBonusReward(std::make_shared<Reward>(_bonus))
            .SetMoney(_money);
    }
    if (auto* lose = _screen->GetComponent<ILoseScreen>()) {
        lose->SetCheckPointState(_checkPoint);
    }
    if (auto* pause = _screen->GetComponent<IPauseScreen>()) {
        pause->SetCheckPointEnabled(_checkPoint);
    }
    if (auto* offer = _screen->GetComponent<IBuyBoosterPopup>()) {
        engine::Localization& localization = engine::Localization::Current();
        offer->SetupPopup(_price, _sprite, localization.Translate(BoosterNameTerm(_booster)),
                          localization.Translate(BoosterDescriptionTerm(_booster)), [] { return true; });
    }
    if (auto* tutorial = _screen->GetComponent<ITutorialPopup>(); tutorial != nullptr && _tutorial != nullptr) {
        tutorial->SetTutorial(_tutorial);
    }
}

void LevelScreenPreview::Start() {
    auto* panel = _screen->GetComponent<AnimatedUIPanel>();
    if (panel != nullptr && !panel->initialized()) {
        ShowScreen().Forget();
    }
}

engine::Task<> LevelScreenPreview::ShowScreen() {
    if (auto* screen = _screen->GetComponent<IUiScreen>()) {
        co_await screen->InitializeAsync();
        co_await screen->Show(false);
    } else if (auto* popup = _screen->GetComponent<IPopup>()) {
        co_await popup->InitializeAsync();
        co_await popup->Show();
    }
}

}  // namespace clamber
