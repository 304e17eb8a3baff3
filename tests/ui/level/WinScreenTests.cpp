/*
 * Checks what the win screen writes, which parts it shows, how its stars pop in and when its
 * buttons respond. The fixture loads and initialises the screen without showing it, so the setter
 * tests read the texts and active flags of a screen not yet shown. The other tests set their
 * values first, then call Show, whose task ends when both the panel's animation and the stars are
 * done. That end is also what unlocks the continue button.
 */
#include <memory>
#include <string>

#include "LevelUiFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/UiImage.h"
#include "ui/level/WinScreen.h"

namespace clamber::testing {
namespace {

const std::string kFrameOf = "win/panel/safe/frame/";

class WinScreenTest : public LevelUiTest {
protected:
    // The base fixture is complete at this point, so its content system can load the scene while
    // the reference is being bound.
    WinScreenTest() : win(Load<WinScreen>("scenes/ui/win_screen")) {
        auto init = win.InitializeAsync();
        Finish(init);
    }

    std::string Shown(const std::string& path) { return TextAt(kFrameOf + path).text(); }
    bool Active(const std::string& path) { return Find(kFrameOf + path).activeSelf(); }

    WinScreen& win;
};

TEST_F(WinScreenTest, SettersWriteTimesProgressAndLevelInTheCurrentLanguage) {
    struct Case {
        const char* language;
        std::function<void(WinScreen&)> set;
        const char* path;
        const char* shown;
    };
    // Times are in seconds with two decimals and at least two digits before the separator, which
    // follows the language: 7.5 gives "07.50" or "07,50". 123.456 is rounded to "123.46" and not
    // split into minutes. SetProgress writes to the same label as SetTime, so the later call wins.
    const Case cases[] = {
        {"English", [](WinScreen& w) { w.SetTime(7.5f); }, "time/value", "07.50"},
        {"Russian", [](WinScreen& w) { w.SetTime(7.5f); }, "time/value", "07,50"},
        {"English", [](WinScreen& w) { w.SetTime(123.456f); }, "time/value", "123.46"},
        {"English", [](WinScreen& w) { w.SetProgress(3, 5); }, "time/value", "3/5"},
        {"English", [](WinScreen& w) { w.SetThreeStarTime(8); }, "star_times/three", "08.00"},
        {"Russian", [](WinScreen& w) { w.SetTwoStarTime(12.25f); }, "star_times/two", "12,25"},
        {"English", [](WinScreen& w) { w.SetLevel(4); }, "level", "Level 4"},
        {"Russian", [](WinScreen& w) { w.SetLevel(4); }, "level", "Уровень 4"},
        {"English", [](WinScreen& w) { w.SetBonusLevel(); }, "level", "Bonus level"},
    };
    for (const Case& c : cases) {
        // The language is chosen before the setter runs so that the text is written in it. It is
        // set for each case because the choice is global and would carry over from the case
        // before.
        engine::Localization::Current().SetCurrentLanguage(c.language);
        c.set(win);
        EXPECT_EQ(Shown(c.path), c.shown) << c.language << ": " << c.path;
    }
}

TEST_F(WinScreenTest, TheRewardsShowTheirCoinsAfterTheirTermsAndTheBonusCanBeHidden) {
    // The setters return the screen, so calls can be chained. Each text is the term in the current
    // language, the amount and the coin sprite's tag.
    win.SetReward(std::make_shared<Reward>(30)).SetBonusReward(std::make_shared<Reward>(2));
    EXPECT_EQ(Shown("reward"), "Coins: 30<sprite=0>");
    EXPECT_EQ(Shown("bonus"), "Bonus: 2<sprite=0>");
    EXPECT_TRUE(Active("bonus"));
    win.HideBonusReward();
    EXPECT_FALSE(Active("bonus"));
    // A bonus of 0 still brings the part back: being visible depends on the setter having been
    // called, not on the amount.
    win.SetBonusReward(std::make_shared<Reward>(0));
    EXPECT_TRUE(Active("bonus")) << "setting a bonus shows it again";
}

TEST_F(WinScreenTest, HidersHideTheirPartsAndSettersShowThemAgain) {
    win.HideTime();
    win.HideThreeStarTime();
    win.HideTwoStarTime();
    EXPECT_FALSE(Active("time"));
    EXPECT_FALSE(Active("star_times/three"));
    EXPECT_FALSE(Active("star_times/two"));
    // Progress and time share one object, so either setter must show it again. It is hidden once
    // more below to test SetTime by itself.
    win.SetProgress(1, 2);
    EXPECT_TRUE(Active("time"));
    win.HideTime();
    win.SetTime(3);
    EXPECT_TRUE(Active("time"));
}

TEST_F(WinScreenTest, TheBalanceStartsFromTheMoneyBeforeTheWin) {
    win.SetMoney(250);
    auto show = win.Show(true);
    // Read before any frame has run, so Show itself must have put the starting balance in place by
    // the time it returns.
    EXPECT_EQ(TextAt("win/panel/safe/balance/value").text(), "250");
    Finish(show);
}

// Which stars pop in, and the stopwatch beside the time.
TEST_F(WinScreenTest, TheStarsOfTheRatingPopInWithTheStopwatchOfTheirMetal) {
    struct Case {
        StarsCount stars;
        const char* metal;
        int count;
    };
    const Case cases[] = {
        {StarsCount::Three, "gold", 3}, {StarsCount::Two, "silver", 2}, {StarsCount::One, "bronze", 1}};
    // One screen goes through the ratings from three stars down to one, so each round also checks
    // that the previous round's stars are switched off.
    for (const Case& c : cases) {
        win.SetStars(c.stars);
        auto show = win.Show(false);
        Finish(show);
        const engine::Scene& scene = Find("win").scene();
        // Held as a std::string so that the comparison with c.metal below compares characters and
        // not pointers.
        for (const std::string metal : {"gold", "silver", "bronze"}) {
            // Three gold stars, two silver ones, one bronze.
            for (int i = 1; i <= 3; ++i) {
                engine::GameObject* star = scene.FindByIdPath(kFrameOf + ("stars/" + metal + "_" + std::to_string(i)));
                // The loop asks for nine names but the scene has six stars, so silver_3, bronze_2
                // and bronze_3 are skipped.
                if (star == nullptr) {
                    continue;
                }
                // For a rating of two, silver_1 and silver_2 are expected, while gold_1 is not,
                // because its metal differs.
                const bool expected = metal == c.metal && i <= c.count;
                EXPECT_EQ(star->activeSelf(), expected) << c.metal << " rating: " << star->id();
                if (expected) {
                    EXPECT_FLOAT_EQ(star->transform().localScale().x, 1.0f) << star->id() << " settles at full size";
                }
            }
        }
        const auto& icon = Find(kFrameOf + "time/icon").GetComponent<engine::UiImage>()->sprite();
        // Compares pointers, so it relies on the content system giving out the same shared image
        // for the same address.
        EXPECT_EQ(icon, content->Load<engine::Image>(std::string("art/ui/stopwatch_") + c.metal).shared()) << c.metal;
        // Hiding at once returns the screen to its hidden state, so the next round's Show plays
        // the whole animation again.
        auto hide = win.Hide(true);
        Finish(hide);
    }
}

TEST_F(WinScreenTest, ContinueWorksOncePerShowAfterTheStarsHavePoppedIn) {
    auto continues = Count(win.OnContinue());
    auto show = win.Show(false);
    // Ten frames are a sixth of a second and the tap adds two more, still within the show. No
    // rating is set, so the screen's initial one applies.
    engine.RunFrames(10, kFrame);
    ASSERT_FALSE(show.IsCompleted());
    Tap(kFrameOf + "continue");
    EXPECT_EQ(*continues, 0) << "ignored during the show and the stars";
    Finish(show);
    // The first tap raises the event and locks the button, so the second adds nothing until
    // another show.
    Tap(kFrameOf + "continue");
    Tap(kFrameOf + "continue");
    EXPECT_EQ(*continues, 1) << "the first click after the stars counts, once";

    auto again = win.Show(true);
    Finish(again);
    Tap(kFrameOf + "continue");
    EXPECT_EQ(*continues, 2) << "the next show unlocks it again";
}

TEST_F(WinScreenTest, WithoutStarsContinueUnlocksRightAfterTheShow) {
    auto continues = Count(win.OnContinue());
    win.SetStars(StarsCount::Zero);
    auto show = win.Show(true);
    // No frame runs between Show and this check, so the task must complete within the call itself,
    // without waiting for a tick.
    EXPECT_TRUE(show.IsCompleted()) << "an instant show with no stars to pop in is over at once";
    Tap(kFrameOf + "continue");
    EXPECT_EQ(*continues, 1);
    // The first star of each metal stands for its group: with a rating of zero none of them may be
    // active.
    for (const char* star : {"gold_1", "silver_1", "bronze_1"}) {
        EXPECT_FALSE(Active(std::string("stars/") + star)) << star;
    }
}

TEST_F(WinScreenTest, TheRestartButtonIsItsBack) {
    auto show = win.Show(true);
    Finish(show);
    // Restart has no event of its own: its click arrives on OnBack, the stream that is counted
    // here.
    auto backs = Count(win.OnBack());
    Tap(kFrameOf + "restart");
    EXPECT_EQ(*backs, 1);
}

}  // namespace
}  // namespace clamber::testing
