#include "PlayerJourney.h"
#include "common/ICharacterEffects.h"
#include "engine/core/GameObject.h"
#include "level/runtime/IMainGameMode.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "platform/HouseAdCard.h"
#include "ui/framework/IBuyBoosterPopup.h"
#include "ui/framework/IIngameShopScreen.h"
#include "ui/framework/PopupMessageView.h"

namespace clamber::testing {
namespace {

class IngameShopJourney : public PlayerJourney {
protected:
    // A card's buy button, then the offer's.
    void Buy(const std::string& product) {
        Press("buy_" + product);
        RunUntil([this] { return PopupIs<IBuyBoosterPopup>(); }, "the offer of the " + product);
        Press("buy");
    }

    bool Active(ECharacterEffectType effect) { return Level().PlayerEffects().IsEffectActive(effect); }

    bool AdShowing() { return Find<HouseAdCard>().showing(); }
};

// In a run the HUD's shop sells the magnet for coins, refuses double coins the wallet can't pay, and sells the
// shield for a house ad: closed early the ad gives nothing, watched to its end it gives the shield. Closing the
// shop goes back to the run.
TEST_F(IngameShopJourney, TheShopSellsAMagnetForCoinsAndAShieldForAnAdWatchedToItsEnd) {
    StoreCoins(200);
    BootToMenu();
    StartLevelFromItsCard("jungle", 1);
    Press("shop");
    RunUntil([this] { return ScreenIs<IIngameShopScreen>(); }, "the in-level shop");
    EXPECT_EQ(TextOf("shop/panel/safe/balance/value"), "200");

    Buy("magnet");
    RunUntil([this] { return !PopupIs<IBuyBoosterPopup>(); }, "the offer to close");
    EXPECT_TRUE(Active(ECharacterEffectType::Magnet));
    EXPECT_EQ(SavedCoins(), 50) << "the magnet costs 150";
    EXPECT_EQ(TextOf("shop/panel/safe/balance/value"), "50");
    EXPECT_FALSE(Shows("magnet_card")) << "a running booster's card is put away";

    // 50 coins don't buy double coins (100): a toast says so, and the offer stays until it is closed.
    Buy("double_coins");
    RunFrames(10);
    EXPECT_EQ(TextOf("toast/safe/panel/text"), "Not enough coins");
    EXPECT_GT(Find<PopupMessageView>().gameObject().transform().Find("safe/panel")->localScale().x, 0.0f)
        << "the toast is up";
    EXPECT_TRUE(PopupIs<IBuyBoosterPopup>());
    EXPECT_EQ(SavedCoins(), 50);
    Press("close");
    RunUntil([this] { return !PopupIs<IBuyBoosterPopup>(); }, "the offer to close");
    EXPECT_FALSE(Active(ECharacterEffectType::Coin2X));

    Buy("shield");
    RunUntil([this] { return AdShowing(); }, "the house ad");
    Press("close");
    RunUntil([this] { return !AdShowing(); }, "the house ad to close");
    RunFrames(2);
    EXPECT_FALSE(Active(ECharacterEffectType::Shield)) << "an ad closed early gives nothing";

    Buy("shield");
    RunUntil([this] { return AdShowing(); }, "the house ad");
    RunUntil([this] { return !AdShowing(); }, "the end of the house ad", 600);
    RunFrames(2);
    EXPECT_TRUE(Active(ECharacterEffectType::Shield));
    EXPECT_EQ(SavedCoins(), 50) << "the shield costs no coins";

    Press("close");
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
    EXPECT_EQ(GameState(), "GameStatePlaying");
}

}  // namespace
}  // namespace clamber::testing
