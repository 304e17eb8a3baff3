/*
 * Checks the services that hold a level's state, each by itself and then together as the container
 * builds them. Most tests subscribe to a service, call it and compare what the callback collected.
 * Two kinds of source behave differently here: a value hands its current state to a new subscriber
 * at once, while an event reaches only those already listening. The play timer also needs a tick
 * after each engine frame, which its fixture gives by hand and the last test leaves to the
 * container.
 */
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerTicker.h"
#include "level/services/CheckPointService.h"
#include "level/services/FinishReachService.h"
#include "level/services/IngameTutorialService.h"
#include "level/services/LevelCoinsService.h"
#include "level/services/LevelServicesInstaller.h"
#include "level/services/PlayTimeService.h"
#include "level/services/PortalService.h"

namespace clamber {
namespace {

// The callback reads the position while the activation is being announced. Were the flag raised
// first, it would collect the old (0, 0) instead of (3, 4).
TEST(CheckPointService, SavingSetsThePositionBeforeActivatingIt) {
    CheckPointService service;
    std::vector<glm::vec2> positionsSeenOnActivation;
    engine::Disposable subscription = service.CheckPointActive().Subscribe([&](const bool& active) {
        if (active) {
            positionsSeenOnActivation.push_back(service.CheckPointSpawnPosition().Value());
        }
    });
    EXPECT_FALSE(service.CheckPointActive().Value());
    EXPECT_EQ(service.CheckPointSpawnPosition().Value(), glm::vec2(0.0f));

    service.SaveCheckPoint({3.0f, 4.0f});

    EXPECT_TRUE(service.CheckPointActive().Value());
    EXPECT_EQ(positionsSeenOnActivation, std::vector<glm::vec2>{glm::vec2(3.0f, 4.0f)});
    // The callback holds references to locals of the test, so the subscription ends before they go
    // out of scope.
    subscription.Dispose();
}

TEST(CheckPointService, ResetDeactivatesButKeepsTheSpawnPosition) {
    CheckPointService service;
    service.SaveCheckPoint({3.0f, 4.0f});
    service.ResetCheckPoint();
    EXPECT_FALSE(service.CheckPointActive().Value());
    EXPECT_EQ(service.CheckPointSpawnPosition().Value(), glm::vec2(3.0f, 4.0f));
}

TEST(CheckPointService, ReachingRaisesThePairOnlyToLaterSubscribers) {
    engine::Engine engine;
    engine::Transform* spawn = &engine.scenes().CreateScene("level").CreateObject("spawn").transform();
    // Checkpoints live above the services; the service only passes their addresses on.
    alignas(std::max_align_t) static char checkPoints[2][16];
    // Only two distinct addresses are wanted. No CheckPoint is ever constructed in this storage,
    // so nothing may read through these pointers.
    auto* first = reinterpret_cast<CheckPoint*>(checkPoints[0]);
    auto* second = reinterpret_cast<CheckPoint*>(checkPoints[1]);
    CheckPointService service;
    service.ReachCheckPoint(*spawn, *first);  // nobody listens yet: not replayed

    std::vector<CheckPointReachedEvent> events;
    engine::Disposable subscription =
        service.CheckPointReached().Subscribe([&](const CheckPointReachedEvent& e) { events.push_back(e); });
    EXPECT_TRUE(events.empty());
    service.ReachCheckPoint(*spawn, *second);
    // Stops the test here if the count is wrong, since the next lines index the first event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, spawn);
    EXPECT_EQ(events[0].second, second);
    EXPECT_FALSE(service.CheckPointActive().Value()) << "reaching a checkpoint is not saving it";
    subscription.Dispose();
}

TEST(LevelCoinsService, CollectingIsDoubledOnlyWhileDoublingIsOn) {
    struct Step {
        const char* action;
        int32_t value;
        int32_t expected;
    };
    // The steps share one service, so each expected value builds on the last: 5, then 5 + 2 * 5 =
    // 15 with doubling on. A reset sets the total to exactly the given 7 and leaves doubling on,
    // which is why collecting 1 then gives 9; once it is off, 1 more gives 10.
    const Step steps[] = {
        {"collect", 5, 5}, {"double", 0, 5}, {"collect", 5, 15}, {"reset", 7, 7},
        {"collect", 1, 9}, {"single", 0, 9}, {"collect", 1, 10}, {"reset", 0, 0},
    };
    LevelCoinsService service;
    for (const Step& step : steps) {
        std::string action = step.action;
        if (action == "collect") {
            service.CollectCoins(step.value);
        } else if (action == "reset") {
            service.ResetCoins(step.value);
        } else if (action == "double") {
            service.EnableDoubleCoins();
        } else {
            service.DisableDoubleCoins();
        }
        EXPECT_EQ(service.CurrentCoins().Value(), step.expected) << "after " << action << " " << step.value;
    }
}

// The leading 0 is the initial value, delivered on subscribing. The second 12 equals the current
// value and so is not published.
TEST(LevelCoinsService, MaxCoinsPublishesOnlyChanges) {
    LevelCoinsService service;
    std::vector<int32_t> seen;
    engine::Disposable subscription = service.MaxCoins().Subscribe([&](const int32_t& v) { seen.push_back(v); });
    service.SetMaxCoins(12);
    service.SetMaxCoins(12);
    service.SetMaxCoins(3);
    EXPECT_EQ(seen, (std::vector<int32_t>{0, 12, 3}));
    subscription.Dispose();
}

// No frame runs between a call and its check, so the callbacks must have finished by the time
// ReachFinish and EnterPortal return.
TEST(FinishAndPortalServices, RaiseTheirEventsSynchronously) {
    FinishReachService finish;
    int finishes = 0;
    engine::Disposable a = finish.OnFinishReached().Subscribe([&](const engine::Unit&) { ++finishes; });
    finish.ReachFinish();
    EXPECT_EQ(finishes, 1);

    PortalService portals;
    std::vector<PortalRequest> requests;
    engine::Disposable b = portals.OnPortalEnter().Subscribe([&](const PortalRequest& r) { requests.push_back(r); });
    portals.EnterPortal(3, 7);
    EXPECT_EQ(requests, std::vector<PortalRequest>{PortalRequest(3, 7)});
    a.Dispose();
    b.Dispose();
}

// The timer reads the engine's scaled frame time, so each check runs frames of a headless engine (each at most
// the engine's 0.1 s catch-up limit).
class PlayTimeServiceTest : public ::testing::Test {
protected:
    // The time scale is set through a static call and outlives the engine of one test, so a scale
    // of 0.5 left behind would slow the timers of later tests.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // The engine frame has to come first: it sets the frame time that Tick then reads. The service
    // is not registered with this engine, so nothing else ticks it.
    void Frame(float seconds) {
        _engine.RunFrames(1, seconds);
        service.Tick();
    }

    engine::Engine _engine;
    PlayTimeService service;
};

// Running frames add 0.05 + 0.1 = 0.15 s. The paused frame and the one at scale 0 add nothing, and
// 0.1 s at half speed adds 0.05, giving 0.2. Sums are compared with a rounding tolerance, the
// untouched 0 exactly.
TEST_F(PlayTimeServiceTest, CountsScaledTimeOnlyWhileRunning) {
    Frame(0.05f);
    EXPECT_EQ(service.CurrentTime().Value(), 0.0f) << "not started";

    service.Start();
    Frame(0.05f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(service.CurrentTime().Value(), 0.15f);

    service.Pause();
    Frame(0.05f);
    EXPECT_FLOAT_EQ(service.CurrentTime().Value(), 0.15f) << "paused";

    service.Start();
    engine::Time::SetTimeScale(0.0f);
    Frame(0.05f);
    EXPECT_FLOAT_EQ(service.CurrentTime().Value(), 0.15f) << "frozen level";

    engine::Time::SetTimeScale(0.5f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(service.CurrentTime().Value(), 0.2f) << "half speed";
}

// The 0.1 s already counted is replaced, not added to, so the result can be compared exactly with
// 10.
TEST_F(PlayTimeServiceTest, ResetGivesExactlyTheWholeSeconds) {
    service.Start();
    Frame(0.1f);
    service.ResetTime(10);
    EXPECT_EQ(service.CurrentTime().Value(), 10.0f);
    EXPECT_TRUE(service.IsRunning()) << "a reset does not stop the clock";
}

TEST(IngameTutorialService, EachTagIsAnnouncedOnceForTheLifeOfTheService) {
    IngameTutorialService service;
    std::vector<std::string> shown;
    engine::Disposable subscription = service.OnTutorial().Subscribe([&](const std::string& t) { shown.push_back(t); });
    // The later repeats are not next to each other, so dropping only consecutive duplicates would
    // not pass: the service has to remember every tag it has announced.
    for (const char* tag : {"jump", "jump", "slide", "jump", "slide", "wall"}) {
        service.TriggerTutorial(tag);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"jump", "slide", "wall"}));
    subscription.Dispose();
}

TEST(LevelServicesInstaller, ResolvesOneInstanceOfEachAndTicksTheTimer) {
    engine::Engine engine;
    engine.AddSystem(std::make_unique<engine::ContainerTicker>());
    engine::ContainerBuilder builder;
    InstallLevelServices(builder);
    auto container = builder.Build();

    // Two resolves must give the same object, or the parts of a level would each watch a
    // checkpoint state of their own.
    EXPECT_EQ(container->Resolve<ICheckPointService>(), container->Resolve<ICheckPointService>());
    EXPECT_NE(container->Resolve<ILevelCoinsService>(), nullptr);
    EXPECT_NE(container->Resolve<IFinishReachService>(), nullptr);
    EXPECT_NE(container->Resolve<IPortalService>(), nullptr);
    EXPECT_NE(container->Resolve<IIngameTutorialService>(), nullptr);

    auto timer = container->Resolve<IPlayTimeService>();
    timer->Start();
    // One frame of 0.05 s must give exactly one tick; a timer ticked twice would show 0.1.
    engine.RunFrames(1, 0.05f);
    EXPECT_FLOAT_EQ(timer->CurrentTime().Value(), 0.05f) << "the container ticks the timer each frame";
}

}  // namespace
}  // namespace clamber
