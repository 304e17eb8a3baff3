/*
 * Tests cancellation from both ends: waits and tasks that are given a token, and the token and its
 * source by themselves. Cancelling a source runs the callbacks registered on its token; a pending
 * wait is woken that way inside Cancel and throws OperationCanceledException into its coroutine,
 * from where it passes to whoever awaits the task. Time moves only when a test calls Frame, so
 * what happens between two frames can be checked exactly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"

namespace engine {
namespace {

class CancellationTest : public ::testing::Test {
protected:
    // Advances game time and real time together, so delays of either type run out at the same
    // pace: 0.5 takes about five frames.
    void Frame() {
        clock += 0.1;
        scheduler.Tick(clock, clock);
    }

    Scheduler scheduler;
    double clock = 0;
};

using WaitFactory = std::function<FrameWait(CancellationToken)>;

// Holds a factory rather than a wait, since each test has to create the wait with a token of its
// own source.
struct WaitCase {
    const char* name;
    WaitFactory make;
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

// Runs up to its first suspension when called, so an already cancelled token shows its effect
// before any frame. `log` is held by reference and must outlive the task.
Task<> AwaitWait(FrameWait wait, std::vector<std::string>& log) {
    try {
        co_await wait;
        log.push_back("resumed");
    } catch (const OperationCanceledException&) {
        log.push_back("canceled");
        // Without the rethrow the task would finish normally and IsCanceled would be false.
        throw;
    }
}

class CancelWaitTest : public CancellationTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(CancelWaitTest, CancellingWakesTheWaitAtOnceAndEndsItsTaskSilently) {
    LogCapture capture;
    CancellationTokenSource source;
    std::vector<std::string> log;
    Task<> task = AwaitWait(GetParam().make(source.Token()), log);
    // An entry here would mean that the wait ended before anything was cancelled.
    ASSERT_TRUE(log.empty()) << log.front();

    source.Cancel();
    EXPECT_EQ(log, (std::vector<std::string>{"canceled"})) << "woken inside Cancel, not a frame later";
    EXPECT_TRUE(task.IsCanceled());
    // The scheduler must drop the wait too, or a later Tick would still find it.
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
    task.Forget();
    EXPECT_TRUE(capture.lines().empty()) << "a cancellation is not an error";
}

TEST_P(CancelWaitTest, AlreadyCancelledTokenEndsTheWaitWithoutSuspending) {
    CancellationTokenSource source;
    source.Cancel();
    std::vector<std::string> log;
    Task<> task = AwaitWait(GetParam().make(source.Token()), log);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_P(CancelWaitTest, CancellingAfterTheWaitEndedChangesNothing) {
    CancellationTokenSource source;
    std::vector<std::string> log;
    Task<> task = AwaitWait(GetParam().make(source.Token()), log);
    // The bound turns a wait that does not end into a failed assertion instead of a hang. Twenty
    // frames cover 2.0 units of time, ample for the 0.5 delays.
    for (int i = 0; i < 20 && log.empty(); ++i) {
        Frame();
    }
    ASSERT_EQ(log, (std::vector<std::string>{"resumed"}));
    source.Cancel();  // the wait's registration must be gone: its awaiter no longer exists
    EXPECT_EQ(log, (std::vector<std::string>{"resumed"}));
    EXPECT_FALSE(task.IsCanceled());
}

// Runs each test above with every kind of wait. The wait_until predicate counts its own calls and
// turns true on the fourth, so it is still pending when the first test cancels it.
INSTANTIATE_TEST_SUITE_P(
    Waits, CancelWaitTest,
    ::testing::Values(WaitCase{"next_frame", [](CancellationToken t) { return NextFrame(t); }},
                      WaitCase{"game_delay", [](CancellationToken t) { return Delay(0.5, DelayType::GameTime, t); }},
                      WaitCase{"real_delay", [](CancellationToken t) { return Delay(0.5, DelayType::RealTime, t); }},
                      WaitCase{
                          "wait_until",
                          [](CancellationToken t) { return WaitUntil([n = 0]() mutable { return ++n > 3; }, t); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes the inner task by value, so the coroutine keeps it alive while awaiting it.
Task<> Outer(Task<> inner, bool& outerSawCancellation) {
    try {
        co_await std::move(inner);
    } catch (const OperationCanceledException&) {
        outerSawCancellation = true;
        throw;
    }
}

// Ends only through the exception from NextFrame. The count follows the wait, so a cancelled wait
// adds nothing to it.
Task<> Loop(CancellationToken token, int& iterations) {
    while (true) {
        co_await NextFrame(token);
        ++iterations;
    }
}

TEST_F(CancellationTest, CancellationPropagatesToAwaitersAndForgottenChainsStaySilent) {
    LogCapture capture;
    CancellationTokenSource source;
    int iterations = 0;
    bool outerSawCancellation = false;
    Outer(Loop(source.Token(), iterations), outerSawCancellation).Forget();
    Frame();
    Frame();
    EXPECT_EQ(iterations, 2);
    // No frame passes before the next check, so the exception must travel from Loop to Outer
    // within this call.
    source.Cancel();
    EXPECT_TRUE(outerSawCancellation);
    Frame();
    EXPECT_EQ(iterations, 2);
    EXPECT_TRUE(capture.lines().empty());
}

TEST(CancellationTokenTest, NoneIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    bool called = false;
    // Registering on a token that cannot be cancelled is allowed and leaves the callback uncalled.
    Disposable registration = none.Register([&] { called = true; });
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    EXPECT_FALSE(called);
}

TEST(CancellationTokenTest, CallbacksRunOnceInOrderAndLateOnesRunAtOnce) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<int> calls;
    Disposable first = token.Register([&] { calls.push_back(1); });
    Disposable removed = token.Register([&] { calls.push_back(99); });
    Disposable second = token.Register([&] { calls.push_back(2); });
    removed.Dispose();

    source.Cancel();
    // The second call must not run the callbacks again, or `calls` would hold 1, 2, 1, 2.
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

    // The source is already cancelled, so the callback runs inside Register.
    Disposable late = token.Register([&] { calls.push_back(3); });
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

TEST(CancellationTokenTest, FailingCallbackDoesNotKeepTheOthersFromRunning) {
    CancellationTokenSource source;
    bool second = false;
    // Registered first, so the second callback is reached only if Cancel carries on after a
    // failure. The exception still comes out of Cancel.
    Disposable a = source.Token().Register([] { throw std::runtime_error("callback failed"); });
    Disposable b = source.Token().Register([&] { second = true; });
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_TRUE(second);
}

// Builds a chain in which a and b feed `linked`, and `linked` feeds `child`. Cancellation travels
// down it: child leaves `linked` alone, and b cancels `linked` but not its other parent a.
TEST(CancellationTokenTest, LinkedSourceFollowsEitherParentButNotTheOtherWay) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
    CancellationTokenSource child = CancellationTokenSource::CreateLinkedTokenSource(linked.Token());

    child.Cancel();
    EXPECT_FALSE(linked.IsCancellationRequested());

    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    CancellationTokenSource late = CancellationTokenSource::CreateLinkedTokenSource(b.Token());
    EXPECT_TRUE(late.IsCancellationRequested()) << "linking to a cancelled token cancels at once";
}

TEST(CancellationTokenTest, DroppedLinkedSourceNoLongerListensToItsParent) {
    CancellationTokenSource parent;
    bool childCancelled = false;
    {
        // Lives only in this block while its parent goes on. If the link stayed registered, the
        // parent's Cancel below would reach a source that has been destroyed.
        CancellationTokenSource linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
        Disposable registration = linked.Token().Register([&] { childCancelled = true; });
    }
    parent.Cancel();
    EXPECT_FALSE(childCancelled);
}

}  // namespace
}  // namespace engine
