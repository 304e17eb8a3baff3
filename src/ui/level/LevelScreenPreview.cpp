/*
 * Reads sample values from the scene in Bind, and Construct then passes them to whichever of the
 * win, lose, pause and offer interfaces it finds on _screen. Bind must come first, since Construct
 * uses _screen without a null test.
 */
#include "ui/level/LevelScreenPreview.h"

#include <string>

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
    if (binder.BeginField("_stars")) {
        engine::BindValue(binder, _stars);
        // The number is later cast to StarsCount, so 4 or -1 is refused at loading, where the
        // error can still point at the field. Saving skips the test.
        if (binder.loading() && (_stars < 0 || _stars > 3)) {
            binder.Fail("should be 0 to 3 stars, found " + std::to_string(_stars));
        }
        binder.EndField();
    }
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
    // Each lookup gives null when the screen lacks that interface, so the same component serves
    // different screens and skips the setters that don't apply.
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
        // The buy callback only reports success: the offer can be tried out without a wallet, and
        // no coins or boosters change.
        offer->SetupPopup(_price, _sprite, localization.Translate(BoosterNameTerm(_booster)),
                          localization.Translate(BoosterDescriptionTerm(_booster)), [] { return true; });
    }
}

}  // namespace clamber
