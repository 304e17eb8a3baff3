/*
 * Tests the start screen's buttons, its chest, and the order in which it calls the services behind
 * it. The daily reward and winter fakes write to one shared log, so the order of entries shows the
 * order of calls across both. Tests use Open when the screen only has to be up, and Load followed
 * by explicit initialize, show and hide steps when the timing of those steps matters.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "ui/menu/StartScreen.h"

namespace clamber::testing {
namespace {

class StartScreenTest : public MenuTest {
protected:
    StartScreenTest() {
        services.RegisterInstance<ITutorialCompletionService>(tutorial);
        services.RegisterInstance<IDailyRewardService>(daily);
        services.RegisterInstance<IWinterLevelNotifyService>(winter);
    }

    std::shared_ptr<FakeTutorialCompletionService> tutorial = std::make_shared<FakeTutorialCompletionService>();
    std::shared_ptr<FakeDailyRewardService> daily = std::make_shared<FakeDailyRewardService>(log);
    std::shared_ptr<FakeWinterLevelNotifyService> winter = std::make_shared<FakeWinterLevelNotifyService>(log);
};

TEST_F(StartScreenTest, EachButtonReportsItsOwnEvent) {
    StartScreen& screen = Open<StartScreen>("scenes/ui/start_screen");
    std::vector<std::string> heard;
    // Keeps the subscriptions for the whole test. Declared after heard, so it is destroyed first,
    // before the list the handlers write to.
    std::vector<engine::Disposable> subscriptions;
    auto listen = [&](engine::IObservable<engine::Unit>& stream, const char* name) {
        // The name is captured by value because it is a parameter that ends when listen returns,
        // while heard outlives the handlers and can be captured by reference.
        subscriptions.push_back(stream.Subscribe([&heard, name](const engine::Unit&) { heard.push_back(name); }));
    };
    listen(screen.OnStartGame(), "start game");
    listen(screen.OnGoToSettings(), "settings");
    listen(screen.OnGoToShop(), "shop");
    listen(screen.OnGoToAchievements(), "achievements");
    listen(screen.OnGoToOurGames(), "other games");
    listen(screen.OnGoToLevels(), "levels");
    listen(screen.OnGoToFirstTutorial(), "first tutorial");
    const std::pair<const char*, const char*> buttons[] = {
        {"screen/panel/safe/play", "start game"},
        {"screen/panel/safe/left/settings", "settings"},
        {"screen/panel/safe/right/shop", "shop"},
        {"screen/panel/safe/left/achievements", "achievements"},
        {"screen/panel/safe/left/other_games", "other games"},
        {"screen/panel/safe/right/levels", "levels"},
        {"screen/panel/safe/right/first_tutorial", "first tutorial"},
    };
    for (const auto& [button, event] : buttons) {
        // Cleared for each button and compared as a whole list, so a button that also fires
        // another event, or its own twice, fails.
        heard.clear();
        Click(button);
        EXPECT_EQ(heard, std::vector<std::string>{event}) << button;
    }
}

TEST_F(StartScreenTest, TheChestOpensTheDailyRewardPopup) {
    Open<StartScreen>("scenes/ui/start_screen");
    // Drops whatever opening the screen logged, so that only the click's entry is compared.
    log.clear();
    Click("screen/panel/safe/left/chest");
    EXPECT_EQ(log, std::vector<std::string>{"daily: show popup"});
}

TEST_F(StartScreenTest, FirstTutorialButtonGoesOnceTheTutorialIsCompleted) {
    Open<StartScreen>("scenes/ui/start_screen");
    engine::GameObject& button = Find("screen/panel/safe/right/first_tutorial");
    EXPECT_TRUE(button.activeSelf()) << "offered while the tutorial isn't completed";
    tutorial->MarkCompleted();
    EXPECT_FALSE(button.activeSelf()) << "gone at once, while the screen exists";
}

TEST_F(StartScreenTest, InitializationLoadsTheDailyChestBeforeTheWinterNotice) {
    // Loaded without being opened, so the log holds only what the explicit InitializeAsync call
    // below causes.
    StartScreen& screen = Load<StartScreen>("scenes/ui/start_screen");
    Finish(screen.InitializeAsync());
    EXPECT_EQ(log, (std::vector<std::string>{"daily: initialize", "winter: initialize"}));
}

TEST_F(StartScreenTest, ShowOffersTheWinterNoticeAfterTheScreenIsUpAndHideClosesPopupsFirst) {
    StartScreen& screen = Load<StartScreen>("scenes/ui/start_screen");
    Finish(screen.InitializeAsync());
    log.clear();
    // Started but not yet finished, so the log can be checked while the screen is still on its way
    // in.
    auto show = screen.Show(false);
    EXPECT_TRUE(log.empty()) << "nothing is offered while the screen fades in";
    Finish(show);
    EXPECT_EQ(log, std::vector<std::string>{"winter: try show popup"});
    EXPECT_TRUE(screen.OnScreen().Value());

    log.clear();
    // The log is checked before Finish, so the popup has to be hidden as soon as Hide is called,
    // not at the end of the fade.
    auto hide = screen.Hide(false);
    EXPECT_EQ(log, std::vector<std::string>{"winter: hide popup"}) << "before the screen fades out";
    Finish(hide);
}

TEST_F(StartScreenTest, TheWinterNoticeAsksForItsRoadmapThroughTheScreen) {
    StartScreen& screen = Open<StartScreen>("scenes/ui/start_screen");
    std::vector<std::string> roadmaps;
    engine::Disposable subscription =
        screen.OnGoToSpecificRoadmap().Subscribe([&](const std::string& roadmap) { roadmaps.push_back(roadmap); });
    // The fake plays the notice's part here; the screen has to pass the roadmap's name on through
    // its own stream unchanged.
    winter->goWinterRoadmap.OnNext("Snow");
    EXPECT_EQ(roadmaps, std::vector<std::string>{"Snow"});
}

// The chest shows whether the reward can be taken, and otherwise the time until it can, refreshed on the game's
// clock and whenever the daily counter starts again.
TEST_F(StartScreenTest, TheChestFollowsTheDailyReward) {
    daily->available = true;
    Open<StartScreen>("scenes/ui/start_screen");
    engine::GameObject& open = Find("screen/panel/safe/left/chest/open");
    engine::GameObject& closed = Find("screen/panel/safe/left/chest/closed");
    auto& timer = Get<engine::Text>("screen/panel/safe/left/chest/closed/timer_pill/time");
    EXPECT_TRUE(open.activeSelf());
    EXPECT_FALSE(closed.activeSelf());

    daily->available = false;
    daily->minutesRemaining = 1440;
    // Comes after the two fields are set, because changing them tells nobody: this signal makes
    // the screen read them again. 1440 minutes are 24 times 60, hence "24:00".
    daily->counterWasReseted.OnNext();
    EXPECT_FALSE(open.activeSelf());
    EXPECT_TRUE(closed.activeSelf());
    EXPECT_EQ(timer.text(), "24:00") << "the full interval after the counter starts again";

    daily->minutesRemaining = 1439;
    // Far fewer frames than a minute takes, so the label must still show the old time although the
    // service already says 1439.
    engine.RunFrames(30);
    EXPECT_EQ(timer.text(), "24:00") << "refreshed once a minute, not every frame";
    // 3,600 frames are a minute at 60 a second, so a refresh falls due within them. 1439 is 23
    // times 60 plus 59, hence "23:59".
    engine.RunFrames(60 * 60);
    EXPECT_EQ(timer.text(), "23:59");
}

}  // namespace
}  // namespace clamber::testing
