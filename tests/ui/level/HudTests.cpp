/*
 * Checks the in-level HUD against a fake level that carries the real coin, time and effect
 * services. The fixture loads and initializes the screen once per test; the test then attaches a
 * level, changes its services and reads the texts, the indicators and their fill back from the
 * scene. Booster countdowns move only as the test runs frames, so each expected fill is the share
 * of time left after the seconds run. The last tests cover the buttons and which parts of the HUD
 * let a tap through.
 */
#include <string>

#include "LevelUiFakes.h"
#include "LevelUiFixture.h"
#include "engine/ui/UiImage.h"
#include "ui/level/MainGameModeScreen.h"

namespace clamber::testing {
namespace {

constexpr const char* kHud = "scenes/ui/main_game_mode_screen";
constexpr const char* kSafe = "hud/panel/safe";

class HudTest : public LevelUiTest {
protected:
    // The base fixture is complete by the time this initializer runs, so its Load can be used
    // here. Initialization is finished before a test body starts, which lets tests attach a level
    // straight away.
    HudTest() : hud(Load<MainGameModeScreen>(kHud)) {
        auto init = hud.InitializeAsync();
        Finish(init);
    }

    // Attaches first, so the HUD already has its level when it shows.
    void ShowAttached(FakeMainGameMode& attached) {
        hud.AttachGame(attached);
        auto show = hud.Show(false);
        Finish(show);
    }

    std::string CoinsText() { return TextAt(std::string(kSafe) + "/coins/value").text(); }
    std::string TimeText() { return TextAt(std::string(kSafe) + "/time/value").text(); }
    engine::GameObject& Indicator(const std::string& id) { return Find(std::string(kSafe) + "/boosters/" + id); }
    // 1 is a full indicator and 0 an empty one. The path exists for the four boosters that have an
    // indicator, not for the other effects.
    float Fill(const std::string& id) {
        return Find(std::string(kSafe) + "/boosters/" + id + "/fill").GetComponent<engine::UiImage>()->fillAmount();
    }

    MainGameModeScreen& hud;
    FakeMainGameMode mode;
};

TEST_F(HudTest, ShowsTheLevelsCoinsOutOfItsTotalAndTheTimeInWholeSeconds) {
    mode.coins.SetMaxCoins(40);
    mode.coins.ResetCoins(12);
    mode.time.ResetTime(3);
    ShowAttached(mode);
    EXPECT_EQ(CoinsText(), "12/40");
    EXPECT_EQ(TimeText(), "3");

    mode.coins.CollectCoins(1);
    mode.time.Start();
    RunSeconds(0.99f);
    EXPECT_EQ(CoinsText(), "13/40");
    EXPECT_EQ(TimeText(), "3") << "3.99 s shows as 3: whole seconds, cut towards zero";
}

TEST_F(HudTest, ASecondAttachmentReplacesTheFirst) {
    ShowAttached(mode);
    FakeMainGameMode next;
    next.coins.SetMaxCoins(5);
    // There is no new Show: attaching alone has to refresh the counters, here to 0 of 5.
    hud.AttachGame(next);
    EXPECT_EQ(CoinsText(), "0/5");
    // One change to the coins and one to the effects of the replaced level, so a subscription left
    // on either service would show up below.
    mode.coins.CollectCoins(3);
    mode.effects.AddEffectTime(ECharacterEffectType::Magnet, 5);
    EXPECT_EQ(CoinsText(), "0/5") << "the first level is no longer shown";
    EXPECT_FALSE(Indicator("magnet").activeSelf());
}

// The indicators each booster lights: the other effects have none.
TEST_F(HudTest, EachBoosterLightsItsOwnIndicatorAndOtherEffectsNone) {
    ShowAttached(mode);
    const std::pair<ECharacterEffectType, const char*> cases[] = {
        {ECharacterEffectType::X3Jump, "x3jump"}, {ECharacterEffectType::Magnet, "magnet"},
        {ECharacterEffectType::Coin2X, "coin2x"}, {ECharacterEffectType::Shield, "shield"},
        {ECharacterEffectType::SpeedUp, nullptr}, {ECharacterEffectType::HighJump, nullptr},
        {ECharacterEffectType::Slow, nullptr},    {ECharacterEffectType::ShortJump, nullptr},
    };
    for (const auto& [effect, indicator] : cases) {
        // Without the reset, the boosters of earlier cases would stay lit and the check for a
        // single lit indicator would fail.
        mode.effects.ResetAllEffects();
        mode.effects.AddEffectTime(effect, 5);
        for (const char* id : {"x3jump", "magnet", "coin2x", "shield"}) {
            // The null test comes first because a string can't be compared with a null pointer. An
            // effect without an indicator thus expects all four to be dark.
            const bool lit = indicator != nullptr && std::string(id) == indicator;
            EXPECT_EQ(Indicator(id).activeSelf(), lit) << static_cast<int>(effect) << ": " << id;
        }
    }
}

TEST_F(HudTest, ABoosterRunningBeforeTheAttachmentShowsFullAndEmptiesOverItsTime) {
    mode.effects.AddEffectTime(ECharacterEffectType::Shield, 10);
    // Attaches without a Show: the effect began earlier, so the HUD has to pick it up from the
    // effects' present state and not from a change.
    hud.AttachGame(mode);
    EXPECT_TRUE(Indicator("shield").activeSelf());
    EXPECT_FLOAT_EQ(Fill("shield"), 1.0f);
    RunSeconds(5);
    // 5 of 10 seconds are left. The tolerance allows for time advancing in whole frames.
    EXPECT_NEAR(Fill("shield"), 0.5f, 0.02f);
    // 5 + 5.1 s runs just past the 10 s, so frame rounding can't leave a remainder.
    RunSeconds(5.1f);
    EXPECT_FALSE(Indicator("shield").activeSelf()) << "it hides when its time is up";
    EXPECT_FLOAT_EQ(Fill("shield"), 0.0f);
}

TEST_F(HudTest, ACountdownStandsStillWhileTheGameIsPaused) {
    ShowAttached(mode);
    mode.effects.AddEffectTime(ECharacterEffectType::Magnet, 4);
    RunSeconds(1);
    engine::Time::SetTimeScale(0);
    RunSeconds(kFrame);  // the step of the last running frame still shows
    const float before = Fill("magnet");
    RunSeconds(3);
    EXPECT_FLOAT_EQ(Fill("magnet"), before);
    // The time scale is global, so setting it back to 1 both resumes the countdown and leaves no
    // pause behind.
    engine::Time::SetTimeScale(1);
    RunSeconds(1);
    EXPECT_LT(Fill("magnet"), before);
}

TEST_F(HudTest, MoreTimeRestartsARunningIndicatorFullForTheNewTotal) {
    ShowAttached(mode);
    mode.effects.AddEffectTime(ECharacterEffectType::Coin2X, 4);
    RunSeconds(2);
    EXPECT_NEAR(Fill("coin2x"), 0.5f, 0.02f);
    // The effects hold 4 s (nobody ticks them here): 4 + 6 s from now.
    mode.effects.AddEffectTime(ECharacterEffectType::Coin2X, 6);
    EXPECT_FLOAT_EQ(Fill("coin2x"), 1.0f);
    RunSeconds(5);
    // 5 of the new total of 10 s are left, so half. Had the indicator taken only the added 6 s as
    // its total, about 0.17 would be left.
    EXPECT_NEAR(Fill("coin2x"), 0.5f, 0.02f);
}

TEST_F(HudTest, AResetOfEveryEffectStopsAndHidesEveryIndicator) {
    ShowAttached(mode);
    for (ECharacterEffectType effect : {ECharacterEffectType::X3Jump, ECharacterEffectType::Magnet,
                                        ECharacterEffectType::Coin2X, ECharacterEffectType::Shield}) {
        mode.effects.AddEffectTime(effect, 30);
    }
    // No frame runs after this, so the indicators must hide through the reset itself and not by
    // running out.
    mode.effects.ResetAllEffects();
    for (const char* id : {"x3jump", "magnet", "coin2x", "shield"}) {
        EXPECT_FALSE(Indicator(id).activeSelf()) << id;
    }
}

TEST_F(HudTest, ItsButtonsRaiseBackAndShopAndTheSettersHideShopAndTimer) {
    ShowAttached(mode);
    auto backs = Count(hud.OnBack());
    auto shops = Count(hud.OnShop());
    Tap(std::string(kSafe) + "/back");
    Tap(std::string(kSafe) + "/shop");
    EXPECT_EQ(*backs, 1);
    EXPECT_EQ(*shops, 1);
    PressBack();
    EXPECT_EQ(*backs, 2) << "the back key presses the back button";

    // Each setter returns the HUD, which allows the chain.
    hud.SetShopEnabled(false).SetTimerEnabled(false);
    EXPECT_FALSE(Find(std::string(kSafe) + "/shop").activeSelf());
    EXPECT_FALSE(Find(std::string(kSafe) + "/time").activeSelf());
    hud.SetShopEnabled(true).SetTimerEnabled(true);
    EXPECT_TRUE(Find(std::string(kSafe) + "/shop").activeSelf());
    EXPECT_TRUE(Find(std::string(kSafe) + "/time").activeSelf());
}

// The level's touch area lies under the HUD: a tap anywhere but on a button must reach it.
TEST_F(HudTest, OnlyItsButtonsTakeTaps) {
    engine::Scene& level = engine.scenes().CreateScene("level");
    level.Run();
    auto& canvas = level.CreateObject("touch").AddComponent<engine::Canvas>();
    engine::GameObject& area = level.CreateObject("area", &canvas.transform());
    auto& rect = area.AddComponent<engine::RectTransform>();
    // Anchors from corner to corner stretch the area over its whole canvas, so a tap at any point
    // the HUD lets through lands on it.
    rect.SetAnchors({0, 0}, {1, 1});
    // Alpha 0 makes the area invisible, yet it still has to take taps.
    area.AddComponent<engine::UiImage>().SetColor({1, 1, 1, 0});
    auto touches = Count(area.AddComponent<engine::Button>().OnClick());

    ShowAttached(mode);
    // Lights the shield so that the loop below taps a visible indicator.
    mode.effects.AddEffectTime(ECharacterEffectType::Shield, 30);
    for (const char* path : {"coins", "time", "boosters/shield"}) {
        Tap(std::string(kSafe) + "/" + path);
    }
    TapAt({960, 540});
    // Three taps from the loop and one in the middle make 4. The tap on the back button then has
    // to leave the count as it is.
    EXPECT_EQ(*touches, 4) << "the counters, the indicators and the middle of the screen are the level's";
    Tap(std::string(kSafe) + "/back");
    EXPECT_EQ(*touches, 4) << "the back button keeps its tap";
}

}  // namespace
}  // namespace clamber::testing
