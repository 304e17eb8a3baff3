/*
 * Drives frame waits, delays and conditions through a scheduler and checks on which tick, and in
 * which order, waiting coroutines resume. Most tests use a fixture that owns a scheduler and two
 * hand-moved clocks: a helper coroutine suspends on a wait, Frame() ticks, and the coroutine
 * leaves its trace in a log or counter. A wait belongs to the scheduler that is current when it is
 * requested, so one must exist before a wait is created. The last fixture hands the ticking to a
 * real engine to check frame numbers and time scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {
namespace {

// A scheduler on a virtual clock: each Frame() is one tick, 0.1 s later on both clocks unless told otherwise.
class SchedulerTest : public ::testing::Test {
protected:
    // Tick takes absolute clock readings, not steps, so both clocks are moved before the call and
    // keep their sums between frames.
    void Frame(double gameStep = 0.1, double realStep = 0.1) {
        gameTime += gameStep;
        realTime += realStep;
        scheduler.Tick(gameTime, realTime);
    }

    Scheduler scheduler;
    double gameTime = 0;
    double realTime = 0;
};

// Logs only when the wait ends normally; a wait that throws skips the push and leaves the error in
// the task. The log is held by reference and must outlive the coroutine, while the name and the
// wait live in its frame.
Task<> Record(std::vector<std::string>& log, std::string name, FrameWait wait) {
    co_await wait;
    log.push_back(name);
}

// Runs up to its first wait inside the call itself, so the count is still 0 when the caller gets
// the task. Each tick then adds one and requests the next wait.
Task<> CountFrames(int& frames, int limit) {
    for (int i = 0; i < limit; ++i) {
        co_await NextFrame();
        ++frames;
    }
}

TEST_F(SchedulerTest, NextFrameResumesAtTheNextTickOnly) {
    int frames = 0;
    Task<> task = CountFrames(frames, 3);
    EXPECT_EQ(frames, 0);
    Frame();
    EXPECT_EQ(frames, 1) << "a wait requested during a tick must not resume in that same tick";
    Frame();
    Frame();
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

// One delay with the clock steps to feed it. The expected count is the first tick at which the
// chosen clock's sum is no longer below the delay, and at least one.
struct DelayCase {
    const char* name;
    double seconds;
    DelayType type;
    double gameStep;
    double realStep;
    int framesUntilResumed;
    friend void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }
};

class DelayTest : public SchedulerTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, ResumesAtTheFirstTickWhoseClockReachedTheDelay) {
    const DelayCase& c = GetParam();
    std::vector<std::string> log;
    Task<> task = Record(log, "done", Delay(c.seconds, c.type));
    int frames = 0;
    // The cap of 100 turns a delay that never ends into a failed comparison instead of a hung
    // test.
    while (log.empty() && frames < 100) {
        Frame(c.gameStep, c.realStep);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilResumed) << c.name;
}

// Each ordered comparison with NaN is false, so a due time computed from it would never count as
// reached by a plain "clock >= due" check; its case expects a single frame instead.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// With steps of 0.1 a delay of 0.25 is passed at 0.3, the third tick; steps of 0.05 reach it only
// at the fifth. Slowing the game clock leaves the real-time case at three ticks. Steps of 0.25 hit
// 0.5 exactly on the second tick, which shows that equality is enough.
INSTANTIATE_TEST_SUITE_P(Delays, DelayTest,
                         ::testing::Values(DelayCase{"game_time", 0.25, DelayType::GameTime, 0.1, 0.1, 3},
                                           DelayCase{"exactly_reached", 0.5, DelayType::GameTime, 0.25, 0.25, 2},
                                           DelayCase{"real_time", 0.25, DelayType::RealTime, 0.1, 0.1, 3},
                                           DelayCase{"game_time_slowed", 0.25, DelayType::GameTime, 0.05, 0.1, 5},
                                           DelayCase{"real_time_while_game_slowed", 0.25, DelayType::RealTime, 0.05,
                                                     0.1, 3},
                                           DelayCase{"zero_waits_a_frame", 0.0, DelayType::GameTime, 0.1, 0.1, 1},
                                           DelayCase{"negative_waits_a_frame", -3.0, DelayType::GameTime, 0.1, 0.1, 1},
                                           DelayCase{"nan_waits_a_frame", kNaN, DelayType::RealTime, 0.1, 0.1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Real time passes 0.2 within the five frames while game time stays at 0. The sixth frame moves
// the game clock by 0.2 in one step, which is just enough for the other delay.
TEST_F(SchedulerTest, GameTimeDelayWaitsWhileTheGameClockStandsStill) {
    std::vector<std::string> log;
    Task<> game = Record(log, "game", Delay(0.2, DelayType::GameTime));
    Task<> real = Record(log, "real", Delay(0.2, DelayType::RealTime));
    for (int i = 0; i < 5; ++i) {
        Frame(0.0, 0.1);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    Frame(0.2, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

// The first tick, at 0.1, finds two waits due; the next-frame wait goes first because it was
// requested first. The 0.15 delay, although requested before both, has to wait for the tick at
// 0.2.
TEST_F(SchedulerTest, WaitsDueInTheSameTickResumeInTheOrderTheyWereRequested) {
    std::vector<std::string> log;
    Task<> a = Record(log, "delay 0.15", Delay(0.15));
    Task<> b = Record(log, "next frame", NextFrame());
    Task<> c = Record(log, "delay 0.05", Delay(0.05));
    Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "delay 0.05"}));
    Frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"next frame", "delay 0.05", "delay 0.15"}));
}

Task<> Relay(std::vector<std::string>& log) {
    co_await NextFrame();
    log.push_back("first");
    co_await NextFrame();
    log.push_back("second");
}

TEST_F(SchedulerTest, WaitRequestedByAResumedTaskWaitsForTheFollowingTick) {
    std::vector<std::string> log;
    Task<> task = Relay(log);
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SchedulerTest, WaitUntilChecksEveryTickAndSkipsTheWaitWhenAlreadyTrue) {
    bool open = false;
    int checks = 0;
    std::vector<std::string> log;
    Task<> waiting = Record(log, "opened", WaitUntil([&] {
                                ++checks;
                                return open;
                            }));
    Frame();
    Frame();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(checks, 3) << "checked once when awaited, then once a tick";
    // The condition captures this flag by reference, so the change is seen at the next tick's
    // check and not at the assignment.
    open = true;
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"opened"}));

    // A condition that holds when awaited never suspends the coroutine, so the task is finished
    // without a tick.
    Task<> immediate = Record(log, "already", WaitUntil([] { return true; }));
    EXPECT_TRUE(immediate.IsCompleted());
}

// The exception thrown by the condition during a tick comes out of the co_await in Record. It is
// stored in that task and does not escape from Tick, so the second Frame() returns normally.
TEST_F(SchedulerTest, FailingConditionEndsTheWaitWithItsError) {
    bool fail = false;
    std::vector<std::string> log;
    Task<> task = Record(log, "never", WaitUntil([&]() -> bool {
                             if (fail) {
                                 throw GameError("Condition broke");
                             }
                             return false;
                         }));
    Frame();
    fail = true;
    Frame();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), GameError);
    EXPECT_TRUE(log.empty());
}

Task<> CancelAfterNextFrame(CancellationTokenSource& source, std::vector<std::string>& log) {
    co_await NextFrame();
    log.push_back("canceller");
    source.Cancel();
}

// Catching the cancellation here makes it visible as a log entry, and the task itself then ends as
// a success.
Task<> RecordOutcome(std::vector<std::string>& log, std::string name, FrameWait wait) {
    try {
        co_await wait;
        log.push_back(name + " resumed");
    } catch (const OperationCanceledException&) {
        log.push_back(name + " canceled");
    }
}

// All three waits are due in one tick, requested in the order canceller, victim, bystander.
// Cancelling from inside the tick must take the victim out of the waits still to be resumed and
// end it once, with the cancellation, without disturbing the bystander behind it.
TEST_F(SchedulerTest, TaskResumedInATickMayCancelWaitsDueLaterInThatTick) {
    std::vector<std::string> log;
    CancellationTokenSource source;
    Task<> canceller = CancelAfterNextFrame(source, log);
    Task<> victim = RecordOutcome(log, "victim", NextFrame(source.Token()));
    Task<> bystander = RecordOutcome(log, "bystander", NextFrame());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"canceller", "victim canceled", "bystander resumed"}));
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(SchedulerTest, CurrentAndScope) {
    EXPECT_EQ(&Scheduler::Current(), &scheduler);
    Scheduler other;
    EXPECT_EQ(&Scheduler::Current(), &scheduler) << "a second scheduler does not take over by itself";
    {
        Scheduler::Scope scope(other);
        EXPECT_EQ(&Scheduler::Current(), &other);
        int frames = 0;
        Task<> task = CountFrames(frames, 1);
        // This ticks the fixture's scheduler, which is not the current one inside the scope.
        Frame();
        EXPECT_EQ(frames, 0) << "the wait belongs to the scheduler that was current when it was requested";
        other.Tick(1, 1);
        EXPECT_EQ(frames, 1);
    }
    EXPECT_EQ(&Scheduler::Current(), &scheduler);
}

// Uses no fixture, because the fixture's own scheduler would become the current one. The error
// comes from requesting the wait, before anything is awaited.
TEST(SchedulerCurrentTest, NoSchedulerIsAnError) {
    ASSERT_EQ(Scheduler::TryCurrent(), nullptr);
    EXPECT_THROW((void)NextFrame(), GameError);
}

// The inner Tick runs while the outer one is still resuming this coroutine. Its error is stored in
// the task, so the outer tick completes and the test can read the failure afterwards.
Task<> TickFromInside(Scheduler& scheduler) {
    co_await NextFrame();
    scheduler.Tick(100, 100);
}

TEST_F(SchedulerTest, TickCannotBeNested) {
    Task<> task = TickFromInside(scheduler);
    Frame();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), GameError);
}

// In the engine the scheduler ticks in the update moment of each frame, on the engine's clock.
class EngineSchedulerTest : public ::testing::Test {
protected:
    EngineSchedulerTest() : scheduler(engine.AddSystem(std::make_unique<Scheduler>())) {}
    // The time scale is static state that outlives the engine, so it is reset here even when a
    // test stops early.
    ~EngineSchedulerTest() override { Time::SetTimeScale(1); }

    // Must stay declared before the reference below, whose initializer calls AddSystem on the
    // engine.
    Engine engine;
    Scheduler& scheduler;
};

TEST_F(EngineSchedulerTest, DelaysFollowTheEngineClocksAndTimeScale) {
    std::vector<std::string> log;
    Task<> game = Record(log, "game", Delay(0.5, DelayType::GameTime));
    Task<> real = Record(log, "real", Delay(0.5, DelayType::RealTime));
    Time::SetTimeScale(0);
    // 40 frames of 1/60 s are about 0.67 s, enough for a 0.5 s delay on a running clock. At scale
    // 0 only real time gets there; the second batch gives game time the same 0.67 s.
    engine.RunFrames(40, 1.0f / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"real"})) << "a paused game freezes game-time delays only";
    Time::SetTimeScale(1);
    engine.RunFrames(40, 1.0f / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

Task<> MarkFrame(int64_t& resumedFrame) {
    co_await NextFrame();
    resumedFrame = Time::frameCount();
}

// Asks for the next frame from its first Update, which runs before the scheduler's tick of that frame.
class NextFrameRequester : public Component {
public:
    int64_t requested = 0;
    int64_t resumed = 0;
    void Update() override {
        // Zero doubles as the mark for "not asked yet", so a nonzero frame count keeps later
        // updates from asking again.
        if (requested == 0) {
            requested = Time::frameCount();
            MarkFrame(resumed).Forget();
        }
    }
};

TEST_F(EngineSchedulerTest, NextFrameAskedInAnUpdateResumesInTheNextFrame) {
    Scene& scene = engine.scenes().CreateScene("test");
    scene.Run();
    auto& requester = scene.CreateObject("requester").AddComponent<NextFrameRequester>();
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(requester.resumed, 0) << "not in the tick of the frame it was asked in";
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(requester.resumed, requester.requested + 1);
}

}  // namespace
}  // namespace engine
