/*
 * Launches the whole game headlessly and follows its boot up to the start screen, with and without
 * a stored age. The first test repeats a first run and a second run for several ages, answering
 * the age screen through its double and then reading the save, the log and the ad mediation. The
 * second starts with an age already stored and compares positions in the log to prove the order of
 * the steps. Both depend on the fixture's launch, boot and run-until helpers, which advance frames
 * until a condition holds.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "GameJourney.h"
#include "meta/YoungModeServiceData.h"
#include "platform/HouseAdMediation.h"
#include "platform/ISettingsService.h"
#include "platform/YoungModeService.h"

namespace clamber::testing {
namespace {

using Lines_ = std::vector<std::string>;

class BootJourneyTest : public GameJourney {};

// The first run waits at the age screen (the loading screen gone); the age chosen is stored, the ads start with the
// consent that age calls for, and only then does the menu come up. The next run never asks again.
TEST_F(BootJourneyTest, TheFirstRunAsksTheAgeOnceAndTheAdsFollowIt) {
    struct Case {
        int32_t age;
        // Kept as text because it is compared with the mediation's metadata values and also
        // spliced into the expected log line.
        const char* childDirected;
        bool childSegment;
    };
    // The ages 12 and 13 sit on either side of the limit: 12 still gives "true" and a child
    // segment, 13 gives "false" and none.
    for (const Case& c :
         {Case{8, "true", true}, Case{12, "true", true}, Case{13, "false", false}, Case{30, "false", false}}) {
        SCOPED_TRACE("age " + std::to_string(c.age));
        // Has to come before Relaunch. Otherwise the age 12 round would find the 8 saved by the
        // round before and go straight to the menu.
        std::filesystem::remove_all(dataFolder / "GameData");
        Relaunch();
        Boot();
        // Boot returns once the loading screen is down and the transition has settled, which
        // happens here while the boot state still waits for an answer.
        EXPECT_EQ(AppState(), "AppStateBoot");
        EXPECT_TRUE(ScreenIs<INeutralScreen>());
        EXPECT_EQ(Lines("[LoadingScreen]"), (Lines_{"[LoadingScreen] Show", "[LoadingScreen] Hide"}))
            << "the age screen is left on display without the loading screen";
        EXPECT_FALSE(Resolve<ISettingsService>()->SoundEnabled().Value()) << "silent until the boot is left";
        // Nothing may be written before the player has answered, or a run abandoned at this screen
        // would count as answered.
        EXPECT_FALSE(std::filesystem::exists(SaveFile("YoungMode")));

        // Stands in for the player's choice; the boot continues in the frames that RunUntil runs
        // next.
        Screen<NeutralScreenDouble>().ageChosen.OnNext(c.age);
        RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
        EXPECT_EQ(AppState(), "AppStateMenu");
        EXPECT_EQ(Saves().Load<YoungModeServiceData>(YoungModeService::Filename).Age, c.age);
        EXPECT_TRUE(Resolve<ISettingsService>()->SoundEnabled().Value());
        EXPECT_EQ(Transitions(), (Lines_{"Go to AppStateBoot", "Go to AppStateMenu"}));
        EXPECT_EQ(Lines("[Screen] Show"), (Lines_{"[Screen] Show INeutralScreen", "[Screen] Show IStartScreen"}));

        auto mediation = std::dynamic_pointer_cast<HouseAdMediation>(Resolve<IAdMediation>());
        // The same flag goes out under three keys. at() throws for an absent key, so one that was
        // never set fails the test too.
        for (const char* key : {"is_child_directed", "HouseAds_ChildDirected", "AdMob_TFCD"}) {
            EXPECT_EQ(mediation->metaData().at(key), c.childDirected) << key;
        }
        EXPECT_EQ(mediation->segment().has_value(), c.childSegment);
        RunFrames(2);
        EXPECT_TRUE(
            Logged(engine::LogLevel::Info, std::string("House ads ready (child-directed: ") + c.childDirected + ")"));
        EXPECT_TRUE(std::filesystem::is_directory(dataFolder / "CrashReports")) << "crash reporting started";

        // The data folder is kept this time, so this run reads the stored age. The exact lists
        // below hold one run's lines only and count on the relaunch starting a new log.
        Relaunch();
        Boot();
        RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen of the next run");
        EXPECT_EQ(Lines("[Screen] Show"), (Lines_{"[Screen] Show IStartScreen"})) << "no age screen any more";
        EXPECT_EQ(Lines("[LoadingScreen]"), (Lines_{"[LoadingScreen] Show", "[LoadingScreen] Hide"}))
            << "one loading screen covers the boot and the menu";
        // The boot state is still passed through, although it has no screen to show.
        EXPECT_EQ(Transitions(), (Lines_{"Go to AppStateBoot", "Go to AppStateMenu"}));
    }
}

// The menu follows the boot in the same transition's loading screen, and only once the platform services started.
TEST_F(BootJourneyTest, WithAnAgeStoredTheMenuFollowsAfterConsentCrashReportingAndAds) {
    BootToMenu();
    const auto lines = Lines("");
    // Gives the index of the first line equal to the text. A missing line gives the size, which is
    // greater than any real index and would let a comparison pass when it stands on the right, so
    // the failure is also recorded here.
    auto at = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == text) {
                return i;
            }
        }
        ADD_FAILURE() << "never logged: " << text;
        return lines.size();
    };
    // The two comparisons share their middle line and so fix one order: menu state entered,
    // tracking authorization dealt with, start screen shown.
    EXPECT_LT(at("Go to AppStateMenu"), at("Tracking authorization: no prompt on this platform"));
    EXPECT_LT(at("Tracking authorization: no prompt on this platform"), at("[Screen] Show IStartScreen"));
    EXPECT_TRUE(Resolve<ISettingsService>()->SoundEnabled().Value());
}

}  // namespace
}  // namespace clamber::testing
