/*
 * Opens the daily reward and winter levels popups over fake services and checks their texts and
 * what each button sets off. Each fixture registers its fake before a popup is loaded, and the
 * fakes write their calls to the fixture's log. Tests clear that log once the popup is open, so
 * the comparison covers the click alone, including the order of its calls.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "ui/menu/DailyRewardPopup.h"
#include "ui/menu/WinterLevelsNotifyPopup.h"

namespace clamber::testing {
namespace {

class DailyRewardPopupTest : public MenuTest {
protected:
    // daily already exists here, because member initializers run before the constructor's body,
    // and the log it is built with belongs to the base class.
    DailyRewardPopupTest() { services.RegisterInstance<IDailyRewardService>(daily); }

    DailyRewardPopup& OpenPopup() {
        DailyRewardPopup& popup = Load<DailyRewardPopup>("scenes/popups/daily_reward_popup");
        Finish(popup.InitializeAsync());
        Finish(popup.Show());
        return popup;
    }

    std::shared_ptr<FakeDailyRewardService> daily = std::make_shared<FakeDailyRewardService>(log);
};

TEST_F(DailyRewardPopupTest, OffersTheRewardInTheCurrentLanguage) {
    struct Case {
        const char* language;
        const char* message;
        const char* button;
    };
    const Case cases[] = {{"English", "Do you want to get \n50<sprite=0>?", "Get 50<sprite=0>?"},
                          {"Russian", "Хотите получить \n50<sprite=0>?", "Получить 50<sprite=0>?"}};
    for (const Case& c : cases) {
        // The language is set before the popup opens, so the texts checked are the ones it opens
        // with.
        engine::Localization::Current().SetCurrentLanguage(c.language);
        OpenPopup();
        EXPECT_EQ(Get<engine::Text>("screen/panel/frame/message").text(), c.message) << c.language;
        EXPECT_EQ(Get<engine::Text>("screen/panel/frame/take/label").text(), c.button) << c.language;
    }
}

// Taking a due reward pays, hides and starts the counter again; one not due yet leaves the counter running.
TEST_F(DailyRewardPopupTest, TakingTheRewardPaysHidesAndStartsTheCounterAgainOnlyWhenItWasDue) {
    struct Case {
        bool due;
        std::vector<std::string> calls;
    };
    // The popup asks for the reward and hides in both cases; whether it was due decides only if
    // the counter is reset, which comes last.
    const Case cases[] = {{true, {"daily: reward", "daily: hide popup", "daily: reset counter"}},
                          {false, {"daily: reward", "daily: hide popup"}}};
    for (const Case& c : cases) {
        daily->rewardDue = c.due;
        OpenPopup();
        log.clear();
        Click("screen/panel/frame/take");
        EXPECT_EQ(log, c.calls) << (c.due ? "due" : "not due");
    }
}

TEST_F(DailyRewardPopupTest, NotNowClosesThePopupWithoutTheReward) {
    DailyRewardPopup& popup = OpenPopup();
    int closed = 0;
    // closed is declared first so that it outlives the subscription whose callback counts into it.
    engine::Disposable subscription = popup.OnClosed().Subscribe([&](const engine::Unit&) { ++closed; });
    log.clear();
    Click("screen/panel/frame/later");
    EXPECT_EQ(log, std::vector<std::string>{"daily: hide popup"});
    EXPECT_EQ(closed, 1);
}

class WinterPopupTest : public MenuTest {
protected:
    WinterPopupTest() { services.RegisterInstance<IWinterLevelNotifyService>(winter); }

    std::shared_ptr<FakeWinterLevelNotifyService> winter = std::make_shared<FakeWinterLevelNotifyService>(log);
};

TEST_F(WinterPopupTest, LetsGoAsksForTheSnowRoadmapThenCloses) {
    struct Case {
        const char* button;
        std::vector<std::string> calls;
        int closed;
    };
    // Going to the winter levels must show the roadmap before hiding the popup, and it doesn't
    // raise OnClosed. Only the button that declines does, hence 0 and 1.
    const Case cases[] = {
        {"screen/panel/frame/go", {"winter: show winter roadmap", "winter: hide popup"}, 0},
        {"screen/panel/frame/later", {"winter: hide popup"}, 1},
    };
    for (const Case& c : cases) {
        WinterLevelsNotifyPopup& popup = Load<WinterLevelsNotifyPopup>("scenes/popups/winter_levels_notify_popup");
        Finish(popup.InitializeAsync());
        Finish(popup.Show());
        // Declared inside the loop so that each case counts from zero with a subscription to its
        // own popup.
        int closed = 0;
        engine::Disposable subscription = popup.OnClosed().Subscribe([&](const engine::Unit&) { ++closed; });
        log.clear();
        Click(c.button);
        EXPECT_EQ(log, c.calls) << c.button;
        EXPECT_EQ(closed, c.closed) << c.button;
    }
}

}  // namespace
}  // namespace clamber::testing
