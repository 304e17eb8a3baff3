/*
 * Checks what happens to suspended coroutines when the thing they wait for disappears. Probes
 * count bodies that went on and frames that were destroyed, while schedulers and completion
 * sources are torn down underneath chains of tasks. Giving up a wait destroys the coroutine and
 * those awaiting it, empties the handles and logs nothing. The combinators differ: one that needs
 * a single winner survives a lost task, one that needs them all does not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WhenAny.h"

namespace engine {
namespace {

// Counts how often coroutines went on after a wait and how many frames were destroyed.
struct Probe {
    int resumed = 0;
    int destroyed = 0;
};

struct FrameGuard {
    Probe& probe;
    ~FrameGuard() { ++probe.destroyed; }
};

Task<> WaitFrames(Probe& probe, CancellationToken token = {}) {
    // Must come before the co_await, so that a frame destroyed while suspended is counted too.
    FrameGuard guard{probe};
    co_await NextFrame(token);
    ++probe.resumed;
}

Task<> AwaitChild(Task<> child, Probe& probe) {
    FrameGuard guard{probe};
    co_await std::move(child);
    ++probe.resumed;
}

Task<> AwaitAll(Probe& probe) {
    FrameGuard guard{probe};
    co_await WhenAll(WaitFrames(probe), Delay(5), WaitFrames(probe));
    ++probe.resumed;
}

TEST(TeardownTest, DestroyedSchedulerDestroysWaitingCoroutinesWithoutResumingThem) {
    Probe probe;
    LogCapture log;
    Task<> held;
    {
        Scheduler scheduler;
        CancellationTokenSource source;
        held = AwaitChild(WaitFrames(probe, source.Token()), probe);
        AwaitChild(AwaitAll(probe), probe).Forget();
        WaitFrames(probe).Forget();
        source.Cancel();  // resumes the first chain with a cancellation, before the scheduler goes
        EXPECT_TRUE(held.IsCanceled());
    }
    EXPECT_EQ(probe.resumed, 0);
    // The canceled chain has 2 frames, unwound by the exception. The second has 4: AwaitChild,
    // AwaitAll and its two WaitFrames; the delay carries no guard. The last is the single
    // forgotten wait.
    EXPECT_EQ(probe.destroyed, 2 + 4 + 1) << "every frame of every chain is destroyed";
    EXPECT_TRUE(log.lines().empty()) << "being given up is no error";
}

TEST(TeardownTest, GivenUpChainEmptiesTheHandleThatOwnedIt) {
    Probe probe;
    auto scheduler = std::make_unique<Scheduler>();
    Task<> held = AwaitChild(WaitFrames(probe), probe);
    scheduler.reset();
    EXPECT_FALSE(held.IsValid());
    EXPECT_FALSE(held.IsCompleted());
    EXPECT_EQ(probe.destroyed, 2);
}

TEST(TeardownTest, WhenAnyStillFinishesWhenOneOfItsTasksIsGivenUp) {
    Probe probe;
    Scheduler scheduler;
    TaskCompletionSource<> result;
    auto abandoned = std::make_unique<TaskCompletionSource<>>();
    Task<size_t> any = WhenAny(AwaitChild(abandoned->Task(), probe), result.Task());
    abandoned.reset();
    EXPECT_EQ(probe.destroyed, 1);
    EXPECT_FALSE(any.IsCompleted());
    result.SetResult();
    // The index counts from zero, so 1 is the second task, the one that was not given up.
    EXPECT_EQ(any.Result(), 1u);
}

TEST(TeardownTest, WhenAllIsGivenUpWithATaskItCanNeverSee) {
    Probe probe;
    Scheduler scheduler;
    auto abandoned = std::make_unique<TaskCompletionSource<>>();
    Task<> all = AwaitChild(WhenAll(AwaitChild(abandoned->Task(), probe), WaitFrames(probe)), probe);
    abandoned.reset();
    EXPECT_FALSE(all.IsValid());
    EXPECT_EQ(probe.destroyed, 2) << "the awaiting chain is destroyed; the waiter that can still finish runs on";
    // The remaining WaitFrames was not part of the lost chain, so this tick resumes it and raises
    // the destroyed count from 2 to 3.
    scheduler.Tick(1, 1);
    EXPECT_EQ(probe.resumed, 1);
    EXPECT_EQ(probe.destroyed, 3);
}

}  // namespace
}  // namespace engine
