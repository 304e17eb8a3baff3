#include "ui/level/LevelScreenPreview.h"

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/render/Image.h"
#include "ui/level/BoosterTerms.h"
#include "ui/level/BuyBoosterPopup.h"
#include "ui/level/LoseScreen.h"
#include "ui/level/PauseScreen.h"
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
    binder.Field("_booster", _booster);
    binder.Field("_price", _price);
    binder.Field("_sprite", _sprite);
}

void LevelScreenPreview::Construct() {
    if (_screen == nullptr) {
        throw engine::GameError("LevelScreenPreview " + gameObject().name() + ": _screen must be set");
    }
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
}

}  // namespace clamber
