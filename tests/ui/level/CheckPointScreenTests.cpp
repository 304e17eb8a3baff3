/*
 * Drives the checkpoint screen by taps and the back key and checks how it saves: for coins when
 * the balance covers the price, otherwise for a rewarded video. Each test picks a roadmap and a
 * balance through Shown, counts the save or continue events and taps paths under kFrameOf. The
 * payment fake holds the balance the screen reads and charges, and the advertisement fake leaves a
 * video pending until the test ends it, so the moments before and after its end can be checked
 * apart.
 */
#include <memory>
#include <string>

#include "LevelUiFakes.h"
#include "LevelUiFixture.h"
#include "ui/level/CheckPointScreen.h"

namespace clamber::testing {
namespace {

const std::string kFrameOf = "checkpoint/panel/safe/frame/";

class CheckPointScreenTest : public LevelUiTest {
protected:
    // Loaded (its scope injects the fakes) and shown on the given roadmap with the given balance.
    CheckPointScreen& Shown(const std::string& roadmap, int32_t coins) {
        // Roadmap and balance go in before the load, so the screen has them from its first step
        // on.
        scenes->roadmap = roadmap;
        payment->SetCoins(coins);
        CheckPointScreen& screen = Load<CheckPointScreen>("scenes/ui/checkpoint_screen");
        auto init = screen.InitializeAsync();
        Finish(init);
        auto show = screen.Show(true);
        Finish(show);
        return screen;
    }
    bool AdMarkShown() { return Find(kFrameOf + "save/ad").activeSelf(); }
    bool PriceShown() { return Find(kFrameOf + "save/price").activeSelf(); }
};

// The cases sit on both sides of the price: in Jungle it is 10, so 10 coins pay and leave 0, while
// 9 coins bring up the video mark. Snow does the same around 20.
TEST_F(CheckPointScreenTest, ABalanceOfThePricePaysWithCoinsAndOneLessOffersAVideo) {
    struct Case {
        const char* roadmap;
        int32_t coins;
        const char* priceText;
        bool paysWithCoins;
    };
    const Case cases[] = {
        {"Jungle", 10, "10<sprite=0>", true},     {"Jungle", 9, "10<sprite=0>", false},
        {"Snow", 20, "20<sprite=0>", true},       {"Snow", 19, "20<sprite=0>", false},
        {"MoneyLevel", 10, "10<sprite=0>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.roadmap) + " with " + std::to_string(c.coins) + " coins");
        CheckPointScreen& screen = Shown(c.roadmap, c.coins);
        auto saves = Count(screen.OnSave());
        EXPECT_EQ(TextAt(kFrameOf + "save/price/value").text(), c.priceText);
        EXPECT_EQ(PriceShown(), c.paysWithCoins);
        EXPECT_EQ(AdMarkShown(), !c.paysWithCoins);

        // The advertisement fake serves all the cases, so the tag left by a video case would fail
        // the emptiness check of the coin case after it.
        ads->tags.clear();
        Tap(kFrameOf + "save");
        if (c.paysWithCoins) {
            EXPECT_EQ(*saves, 1);
            EXPECT_EQ(payment->coins(), 0);
            EXPECT_TRUE(ads->tags.empty());
        } else {
            EXPECT_EQ(*saves, 0) << "saved only once the video has played";
            EXPECT_EQ(ads->tags, std::vector<std::string>{"save"});
            ads->Finish(AdvertisementStatus::Completed);
            EXPECT_EQ(*saves, 1);
            EXPECT_EQ(payment->coins(), c.coins) << "a video costs no coins";
        }
        // Each case loads the same scene with the same paths, so the screen of this one has to go
        // before the next is loaded.
        content->UnloadScene(handles.back());
        handles.pop_back();
    }
}

TEST_F(CheckPointScreenTest, TheMarksFollowTheBalanceWhileShown) {
    Shown("Jungle", 3);
    EXPECT_TRUE(AdMarkShown());
    // Nothing shows the screen again between these changes: it has to follow the balance by
    // itself, in both directions.
    payment->SetCoins(10);
    EXPECT_TRUE(PriceShown());
    EXPECT_FALSE(AdMarkShown());
    payment->SetCoins(9);
    EXPECT_TRUE(AdMarkShown());
}

TEST_F(CheckPointScreenTest, AVideoThatDoesntCompleteSavesNothingAndMayBeTriedAgain) {
    CheckPointScreen& screen = Shown("Jungle", 0);
    auto saves = Count(screen.OnSave());
    Tap(kFrameOf + "save");
    Tap(kFrameOf + "save");
    EXPECT_EQ(ads->tags.size(), 1u) << "a second tap while the video runs is ignored";
    ads->Finish(AdvertisementStatus::NotLoaded);
    Tap(kFrameOf + "save");
    ads->Finish(AdvertisementStatus::Failed);
    Tap(kFrameOf + "save");
    // Ends the video with an exception instead of a status, which the screen must survive as well.
    ads->Fail();
    EXPECT_EQ(*saves, 0);
    Tap(kFrameOf + "save");
    // Five taps so far but four videos: one each for NotLoaded, Failed, the exception and the last
    // try, as the second tap came while the first video ran.
    EXPECT_EQ(ads->tags.size(), 4u) << "even after a video that broke, the next tap tries again";
    ads->Finish(AdvertisementStatus::Completed);
    EXPECT_EQ(*saves, 1);
}

TEST_F(CheckPointScreenTest, TheSkipButtonAndTheBackKeyContinue) {
    // 50 coins would pay for a save here, so an unchanged balance shows that continuing charges
    // nothing.
    CheckPointScreen& screen = Shown("Jungle", 50);
    auto continues = Count(screen.OnContinue());
    Tap(kFrameOf + "skip");
    PressBack();
    EXPECT_EQ(*continues, 2);
    EXPECT_EQ(payment->coins(), 50);
}

}  // namespace
}  // namespace clamber::testing
