/*
 * Checks rewarded house ads from the loading of a card to the status the game gets. Start() puts
 * the advertising service over a mediation that loads a card's scene in advance; ReadyCard() runs
 * frames until it is there, and ShowRewardedAsync() shows it and returns a task that later frames
 * complete. The tests run the frames themselves, so durations are counted in frames of 1/60 s. A
 * used card is dropped and a new one loads, so a reference to a card holds for one show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/LoadError.h"
#include "engine/localization/Localization.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "platform/AdMediationSettings.h"
#include "platform/HouseAdMediation.h"
#include "platform/MediationAdvertisementService.h"
#include "platform/YoungModeService.h"

namespace clamber::testing {
namespace {

// The advertising service over the house ads, with the fixtures' card: one second to its reward, two tips.
class HouseAdTest : public PlatformTest {
protected:
    // Must run before ReadyCard() and the shows, since mediation and ads are null until then.
    void Start(const std::string& settings = "data/ads") {
        mediation = std::make_shared<HouseAdMediation>(*content, content->Load<AdMediationSettings>(settings).shared());
        ads = std::make_unique<MediationAdvertisementService>(youngMode, mediation);
        auto initialization = ads->InitializeAsync();
        ASSERT_TRUE(initialization.IsCompleted()) << ErrorOf(initialization);
    }
    // Runs frames until a card is ready to show; null when none comes.
    HouseAdCard* ReadyCard() {
        // Availability is asked before each frame, so a card that is already there costs no frame,
        // and a second call straight after gives the same card.
        for (int frame = 0; frame < 10 && !mediation->IsRewardedVideoAvailable(); ++frame) {
            engine.RunFrame(kFrame);
        }
        return mediation->readyCard();
    }
    // The helpers below rely on the layout of the card's scene: child 0 of the card is the panel,
    // whose children 0, 1 and 2 are the tip, the countdown and the close button.
    static engine::Transform& Panel(HouseAdCard& card) { return *card.transform().GetChild(0); }
    static std::string TextOf(HouseAdCard& card, int child) {
        return Panel(card).GetChild(child)->gameObject().GetComponent<engine::Text>()->text();
    }
    static void CloseEarly(HouseAdCard& card) {
        Panel(card).GetChild(2)->gameObject().GetComponent<engine::Button>()->Click();
    }
    size_t CardScenes() {
        size_t count = 0;
        for (const auto& scene : engine.scenes().scenes()) {
            count += scene->name() == "scenes/house_ad" ? 1 : 0;
        }
        return count;
    }
    // Looked up by handle, because the next card's scene has the same name as the used one.
    bool Loaded(uint32_t scene) { return engine.scenes().FindByHandle(scene) != nullptr; }

    // Declared before youngMode, whose initialiser uses its path: members are initialised in the
    // order of declaration.
    TemporaryFolder data;
    std::shared_ptr<YoungModeService> youngMode =
        std::make_shared<YoungModeService>(std::make_shared<BinarySerializer>(data.path()));
    std::shared_ptr<HouseAdMediation> mediation;
    std::unique_ptr<MediationAdvertisementService> ads;
};

struct Viewing {
    const char* how;
    bool closeEarly;
    AdvertisementStatus status;
    int frames;  // how long the show lasts, in frames of 1/60 s
};

TEST_F(HouseAdTest, ACardWatchedToItsEndRewardsAndOneClosedEarlyFailsAndEitherWayANewCardLoads) {
    Start();
    const Viewing viewings[] = {
        {"watched to the end", false, AdvertisementStatus::Completed, 60},
        {"closed early", true, AdvertisementStatus::Failed, 10},
        {"watched again", false, AdvertisementStatus::Completed, 60},
    };
    // The card has two tips, so the third show starts over with the first.
    const char* tips[] = {"First tip", "Second tip", "First tip"};
    for (size_t i = 0; i < std::size(viewings); ++i) {
        const Viewing& viewing = viewings[i];
        ASSERT_NE(ReadyCard(), nullptr) << viewing.how << ": a card should load within a few frames";
        HouseAdCard& card = *ReadyCard();
        ASSERT_EQ(CardScenes(), 1u) << viewing.how;
        // Taken now, because the card may be gone once the show has ended.
        const uint32_t scene = card.gameObject().scene().handle();
        EXPECT_FALSE(Panel(card).gameObject().activeSelf()) << viewing.how << ": a card waits out of sight";

        auto status = ads->ShowRewardedAsync("reward");
        EXPECT_TRUE(Panel(card).gameObject().activeSelf()) << viewing.how;
        EXPECT_EQ(TextOf(card, 0), tips[i]) << viewing.how << ": each show has the next tip";
        EXPECT_EQ(TextOf(card, 1), "1") << viewing.how << ": the countdown shows the seconds left";
        int frames = 0;
        // 120 frames are twice the longest show, so a show that never ends fails at the assertion
        // below instead of hanging.
        for (; frames < 120 && !status.IsCompleted(); ++frames) {
            if (viewing.closeEarly && frames == 10) {
                // The click takes the place of frame 10 and continue still counts it, so the loop
                // ends at 11, within the tolerance of 1 around 10.
                CloseEarly(card);
                continue;
            }
            engine.RunFrame(kFrame);
        }
        ASSERT_TRUE(status.IsCompleted()) << viewing.how;
        EXPECT_EQ(status.Result(), viewing.status) << viewing.how;
        EXPECT_NEAR(frames, viewing.frames, 1) << viewing.how;
        EXPECT_FALSE(mediation->IsRewardedVideoAvailable()) << viewing.how << ": a card is seen once";
        EXPECT_TRUE(mediation->loading()) << viewing.how << ": the next card is on its way";
        engine.RunFrame(kFrame);
        EXPECT_FALSE(Loaded(scene)) << viewing.how << ": the used card's scene is gone";
    }
}

TEST_F(HouseAdTest, AShowBeforeAnyCardHasLoadedYieldsNotLoaded) {
    Start();
    // No frame has run since Start(), so no card has loaded; the show answers at once instead of
    // waiting for one.
    auto status = ads->ShowRewardedAsync("save");
    ASSERT_TRUE(status.IsCompleted());
    EXPECT_EQ(status.Result(), AdvertisementStatus::NotLoaded);
    EXPECT_EQ(CardScenes(), 0u) << "the mediation has not even started";
    EXPECT_NE(ReadyCard(), nullptr);
}

TEST_F(HouseAdTest, ASceneWithoutACardIsLoggedAndNothingShows) {
    engine::LogCapture log;
    Start("data/ads_with_broken_card");
    engine.RunFrames(5);
    EXPECT_TRUE(LogHas(log, engine::LogLevel::Error,
                       "House ad can't load: scene scenes/not_an_ad: Can't find instance of type HouseAdCard"));
    EXPECT_EQ(engine.scenes().FindByName("scenes/not_an_ad"), nullptr) << "the scene isn't left behind";
    auto status = ads->ShowRewardedAsync("save");
    ASSERT_TRUE(status.IsCompleted());
    EXPECT_EQ(status.Result(), AdvertisementStatus::NotLoaded);
}

TEST_F(HouseAdTest, TheCountdownRunsWhileTheGameIsPausedAndStopsWhileTheApplicationIs) {
    Start();
    ASSERT_NE(ReadyCard(), nullptr);
    HouseAdCard& card = *ReadyCard();
    engine::Time::SetTimeScale(0);
    auto status = ads->ShowRewardedAsync("save");
    // At a time scale of 0 scaled time stands still, yet 30 frames take 0.5 s off the card's 1 s.
    engine.RunFrames(30);
    EXPECT_NEAR(card.remaining(), 0.5f, 0.02f) << "the card counts real time";
    engine::AppLifecycle::Current().SetPaused(true);
    // 90 frames are 1.5 s, three times what is left, so a countdown still running would have
    // finished.
    engine.RunFrames(90);
    EXPECT_NEAR(card.remaining(), 0.5f, 0.02f) << "and stands still in the background";
    EXPECT_FALSE(status.IsCompleted());
    engine::AppLifecycle::Current().SetPaused(false);
    // The last 0.5 s needs about 30 frames.
    Finish(status, 40);
    EXPECT_EQ(status.Result(), AdvertisementStatus::Completed);
}

TEST_F(HouseAdTest, ACardWithoutTimeToItsRewardIsRefusedNamingTheField) {
    try {
        content->LoadScene("scenes/house_ad_without_time");
        FAIL() << "the scene should be refused";
    } catch (const engine::LoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("house_ad_without_time.json"), std::string::npos) << message;
        EXPECT_NE(message.find("HouseAdCard._duration: should be above 0 seconds, found 0"), std::string::npos)
            << message;
    }
}

class ShippedHouseAdTest : public PlatformTest {
protected:
    ShippedHouseAdTest() : PlatformTest("assets/catalogue.json") {}
};

TEST_F(ShippedHouseAdTest, TheGamesCardLoadsWithTipsTheGameTranslates) {
    // HasTerm() below asks this same Localization, so the terms have to be loaded first.
    engine::Localization::Current().LoadTerms(SourcePath("assets/localization/terms.csv"));
    auto settings = content->Load<AdMediationSettings>("data/ads/ad_mediation_settings");
    EXPECT_FALSE(settings->AppKeyFor("Linux").empty());
    EXPECT_FALSE(settings->AppKeyFor("Android").empty());
    EXPECT_FALSE(settings->AppKeyFor("iOS").empty());
    engine::SceneHandle scene = content->LoadScene(settings->HouseAdScene().address);
    HouseAdCard* card = scene.scene()->rootObjects().front()->GetComponent<HouseAdCard>();
    ASSERT_NE(card, nullptr);
    ASSERT_FALSE(card->tips().empty());
    // Tips and the scene's localized texts go into one list, since both have to be found among the
    // terms.
    std::vector<std::string> terms = card->tips();
    for (engine::LocalizedText* text : scene.scene()->FindObjectsOfType<engine::LocalizedText>(true)) {
        terms.push_back(text->term());
    }
    for (const std::string& term : terms) {
        EXPECT_TRUE(engine::Localization::Current().HasTerm(term)) << term << " is not in the terms";
    }
}

}  // namespace
}  // namespace clamber::testing
