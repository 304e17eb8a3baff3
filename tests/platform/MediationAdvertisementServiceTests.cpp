/*
 * Drives the advertisement service against a fake mediation, so that a test decides when each
 * signal from the ad side arrives and can count the calls the service makes. A test creates the
 * service, calls InitializeAsync and then raises the fake's initialized subject by hand. From then
 * on ShowRewardedAsync returns a task that stays open until the fake reports a reward, a failure
 * or a close. Fixture and service share the fake and the young mode service by shared_ptr, so
 * replacing either affects the services created afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/reactive/Subject.h"
#include "platform/AdPauseBehavior.h"
#include "platform/MediationAdvertisementService.h"
#include "platform/YoungModeService.h"

namespace clamber::testing {
namespace {

// An ad mediation that records what it is told and reports what the test makes it report.
class FakeAdMediation final : public IAdMediation {
public:
    std::string AppKey() const override { return appKey; }
    void SetMetaData(const std::string& key, const std::string& value) override {
        metaData[key] = value;
        // Latches to false when a value arrives after Init: with initCalls at 1 the right side is
        // false, and the old value then keeps it false. SetSegment feeds the same flag.
        consentBeforeInit = consentBeforeInit && initCalls == 0;
    }
    void SetSegment(const std::string& name, int32_t age) override {
        // One string holds both arguments, so "children" and 12 are compared as "children/12". The
        // optional stays empty until a segment is set.
        segment = name + "/" + std::to_string(age);
        consentBeforeInit = consentBeforeInit && initCalls == 0;
    }
    // Counts the call and raises nothing: the start is finished when the test calls
    // initialized.OnNext(), which leaves room to check the time in between.
    void Init(const std::string&) override { ++initCalls; }
    engine::IObservable<engine::Unit>& OnInitializationCompleted() override { return initialized; }
    void ValidateIntegration() override { ++validations; }
    void LoadRewardedVideo() override { ++loads; }
    bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo() override { ++shows; }
    engine::IObservable<engine::Unit>& OnRewardedVideoRewarded() override { return rewarded; }
    engine::IObservable<std::string>& OnRewardedVideoShowFailed() override { return showFailed; }
    engine::IObservable<std::string>& OnRewardedVideoLoadFailed() override { return loadFailed; }
    engine::IObservable<bool>& OnRewardedVideoClosed() override { return closed; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    std::string appKey = "key";
    std::map<std::string, std::string> metaData;
    std::optional<std::string> segment;
    // Stays true when no consent arrives at all, so a test that reads it must also check that
    // metaData was filled.
    bool consentBeforeInit = true;
    int initCalls = 0, validations = 0, loads = 0, shows = 0;
    // True by default, so a NotLoaded status in a test that leaves it alone has another cause than
    // a missing video.
    bool available = true;
    std::vector<bool> pauses;
    engine::Subject<engine::Unit> initialized, rewarded;
    engine::Subject<std::string> showFailed, loadFailed;
    engine::Subject<bool> closed;
};

class MediationAdvertisementServiceTest : public PlatformTest {
protected:
    std::unique_ptr<MediationAdvertisementService> Create() {
        return std::make_unique<MediationAdvertisementService>(youngMode, mediation);
    }
    // Initialised and started by the mediation.
    std::unique_ptr<MediationAdvertisementService> Started() {
        auto ads = Create();
        auto initialization = ads->InitializeAsync();
        EXPECT_TRUE(initialization.IsCompleted() && !initialization.IsFaulted()) << ErrorOf(initialization);
        // The service asks for its first video on this signal, so tests built on Started() begin
        // with loads at 1.
        mediation->initialized.OnNext();
        return ads;
    }

    // Declared before youngMode, whose serializer is built from this path: members are initialised
    // in order of declaration.
    TemporaryFolder data;
    std::shared_ptr<YoungModeService> youngMode =
        std::make_shared<YoungModeService>(std::make_shared<BinarySerializer>(data.path()));
    std::shared_ptr<FakeAdMediation> mediation = std::make_shared<FakeAdMediation>();
};

struct ConsentCase {
    const char* user;
    std::optional<int32_t> age;
    bool child;
};

// Ages 12 and 13 sit on either side of the child limit. A user without an age must get the same
// consent as the teenager.
TEST_F(MediationAdvertisementServiceTest, TheConsentOfTheUsersAgeIsSetBeforeTheMediationStarts) {
    const ConsentCase cases[] = {
        {"a child of 12", 12, true}, {"a teenager of 13", 13, false}, {"a user never asked", std::nullopt, false}};
    for (const ConsentCase& user : cases) {
        // Each user gets a new fake and a new folder before Create() reads the members. Counters
        // carried over would make initCalls 2 in the second round, and an age saved in one round
        // could be read in the next.
        mediation = std::make_shared<FakeAdMediation>();
        TemporaryFolder folder;
        youngMode = std::make_shared<YoungModeService>(std::make_shared<BinarySerializer>(folder.path()));
        if (user.age) {
            youngMode->SetAge(*user.age);
        }
        auto ads = Create();
        auto initialization = ads->InitializeAsync();
        EXPECT_TRUE(initialization.IsCompleted()) << "the task doesn't wait for the mediation: " << user.user;
        EXPECT_EQ(mediation->initCalls, 1) << user.user;
        EXPECT_TRUE(mediation->consentBeforeInit) << user.user;
        // Has to come before the lookups below: operator[] of std::map adds a missing key, which
        // would hide a consent that was not set.
        ASSERT_EQ(mediation->metaData.size(), 10u) << user.user;
        EXPECT_EQ(mediation->metaData["is_child_directed"], user.child ? "true" : "false") << user.user;
        EXPECT_EQ(mediation->metaData["Pangle_COPPA"], user.child ? "1" : "0") << user.user;
        EXPECT_EQ(mediation->metaData["AdMob_MaxContentRating"],
                  user.child ? "MAX_AD_CONTENT_RATING_PG" : "MAX_AD_CONTENT_RATING_MA")
            << user.user;
        // Compares the whole table of the service with what arrived. The literals above are needed
        // as well, because a wrong value in the table itself would pass this loop.
        for (const auto& entry : MediationAdvertisementService::kConsent) {
            EXPECT_EQ(mediation->metaData[std::string(entry.key)], user.child ? entry.child : entry.other)
                << user.user << ": " << entry.key;
        }
        // A segment is expected for the child alone; for the other two users SetSegment must not
        // be called.
        EXPECT_EQ(mediation->segment, user.child ? std::optional<std::string>("children/12") : std::nullopt)
            << user.user;
        EXPECT_EQ(mediation->validations, 1) << user.user;
    }
}

TEST_F(MediationAdvertisementServiceTest, ASecondInitializationFailsWhileAndAfterTheFirst) {
    auto ads = Create();
    auto first = ads->InitializeAsync();
    // The first task ends without waiting for the mediation, so this refusal depends on the signal
    // still to come and not on an unfinished task.
    auto during = ads->InitializeAsync();
    EXPECT_EQ(ErrorOf(during), "Initialization in process");
    mediation->initialized.OnNext();
    EXPECT_TRUE(ads->initialized());
    EXPECT_EQ(mediation->loads, 1) << "a video is loaded as soon as the mediation has started";
    auto after = ads->InitializeAsync();
    EXPECT_EQ(ErrorOf(after), "Already initialized");
    EXPECT_EQ(mediation->initCalls, 1);
}

TEST_F(MediationAdvertisementServiceTest, WithoutAnApplicationKeyTheMediationIsNotStartedAndNothingShows) {
    mediation->appKey = "";
    engine::LogCapture log;
    auto ads = Create();
    auto initialization = ads->InitializeAsync();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Ad mediation can't be initialized without an application key"));
    EXPECT_EQ(mediation->initCalls, 0);
    EXPECT_FALSE(mediation->metaData.empty()) << "the consent is set all the same";
    // The fake still reports a video as available, so NotLoaded comes from the mediation not being
    // started.
    auto show = ads->ShowRewardedAsync("save");
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.Result(), AdvertisementStatus::NotLoaded);
    EXPECT_EQ(mediation->shows, 0);
}

struct ShowCase {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing. The signals must be
    // raised after ShowRewardedAsync, so the table stores them as calls to make later.
    void (*report)(FakeAdMediation&);
    AdvertisementStatus status;
};

TEST_F(MediationAdvertisementServiceTest, OneShowEndsWithTheFirstStatusAndLoadsTheNextVideo) {
    const ShowCase cases[] = {
        {"reward earned, then closed",
         [](FakeAdMediation& m) {
             // Two signals for one show: the reward settles the status, and the close that follows
             // must neither change it nor lead to a second load.
             m.rewarded.OnNext();
             m.closed.OnNext(true);
         },
         AdvertisementStatus::Completed},
        {"show failed", [](FakeAdMediation& m) { m.showFailed.OnNext("no fill"); }, AdvertisementStatus::Failed},
        {"load failed", [](FakeAdMediation& m) { m.loadFailed.OnNext("offline"); }, AdvertisementStatus::Failed},
        {"closed before the reward", [](FakeAdMediation& m) { m.closed.OnNext(false); }, AdvertisementStatus::Failed},
    };
    // One service runs all the shows in a row, so each case also checks that the one before left
    // it ready to show again.
    auto ads = Started();
    for (const ShowCase& show : cases) {
        // Taken anew for each case because the fake keeps adding up: loads goes from 1 to 2 in the
        // first case and from 4 to 5 in the last.
        const int loads = mediation->loads;
        const int shows = mediation->shows;
        auto status = ads->ShowRewardedAsync("reward");
        EXPECT_EQ(mediation->shows, shows + 1) << show.what;
        EXPECT_FALSE(status.IsCompleted()) << show.what << ": the show waits for the mediation";
        show.report(*mediation);
        ASSERT_TRUE(status.IsCompleted()) << show.what;
        EXPECT_EQ(status.Result(), show.status) << show.what;
        EXPECT_EQ(mediation->loads, loads + 1) << show.what << ": a new video is asked for after the show";
    }
}

TEST_F(MediationAdvertisementServiceTest, NoVideoReadyYieldsNotLoadedAtOnceAndAsksForOne) {
    auto ads = Started();
    // Switched off after Started(), so the service is initialised and the missing video alone
    // decides the status.
    mediation->available = false;
    auto status = ads->ShowRewardedAsync("save");
    ASSERT_TRUE(status.IsCompleted());
    EXPECT_EQ(status.Result(), AdvertisementStatus::NotLoaded);
    EXPECT_EQ(mediation->shows, 0) << "nothing is shown";
    // One load came from the start and one from this show.
    EXPECT_EQ(mediation->loads, 2) << "the load that came to nothing is tried again";
}

TEST_F(MediationAdvertisementServiceTest, ApplicationPausesReachTheMediationUntilDisposed) {
    auto ads = Started();
    engine::AppLifecycle::Current().SetPaused(true);
    engine::AppLifecycle::Current().SetPaused(false);
    EXPECT_EQ(mediation->pauses, (std::vector<bool>{true, false}));
    // The service keeps one object in the persistent scene. The pointer stays usable below because
    // Dispose takes away the object and not the scene.
    engine::Scene* persistent = engine.scenes().FindByName(AdPauseBehavior::kPersistentSceneName);
    ASSERT_NE(persistent, nullptr);
    ASSERT_EQ(persistent->rootObjects().size(), 1u);
    EXPECT_EQ(persistent->rootObjects().front()->name(), "AdPauseBehavior");

    ads->Dispose();
    // The object is expected to be gone one frame after Dispose. The count that stays at 2 shows
    // that the third pause was not passed on.
    engine.RunFrame(kFrame);
    engine::AppLifecycle::Current().SetPaused(true);
    EXPECT_EQ(mediation->pauses.size(), 2u);
    EXPECT_TRUE(persistent->rootObjects().empty());
}

}  // namespace
}  // namespace clamber::testing
