/*
 * Checks tasks that are finished by hand from outside a coroutine. A source hands out tasks,
 * coroutines wait on them, and setting a result, error or cancellation resumes those waiters
 * before the call returns. Copies of a source share one state, which can be completed once.
 * Dropping the source unfinished destroys the waiting coroutines instead of resuming them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

Task<> Waiter(Task<std::string> task, std::vector<std::string>& log, std::string name) {
    log.push_back(name + " got " + co_await std::move(task));
}

TEST(TaskCompletionSourceTest, ResultReachesEveryWaiterInTheOrderTheyWaited) {
    // Each call to Task() below gives a separate handle, so several coroutines can wait for the
    // same result.
    TaskCompletionSource<std::string> source;
    std::vector<std::string> log;
    Task<> first = Waiter(source.Task(), log, "first");
    Task<> second = Waiter(source.Task(), log, "second");
    EXPECT_FALSE(source.IsCompleted());
    source.SetResult("key");
    EXPECT_EQ(log, (std::vector<std::string>{"first got key", "second got key"}));

    Task<> late = Waiter(source.Task(), log, "late");
    EXPECT_TRUE(late.IsCompleted()) << "a task asked for after completion is already finished";
}

// The first outcome wins: the Try calls report a late attempt with false, while the plain setters
// throw. The result stays 1 throughout.
TEST(TaskCompletionSourceTest, CompletesOnlyOnce) {
    TaskCompletionSource<int> source;
    Task<int> task = source.Task();
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(GameError("late"))));
    EXPECT_THROW(source.SetResult(3), GameError);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(GameError("late"))), GameError);
    EXPECT_EQ(task.Result(), 1);
}

TEST(TaskCompletionSourceTest, ErrorAndCancellationReachTheTask) {
    TaskCompletionSource<> failing;
    Task<> failed = failing.Task();
    failing.SetException(std::make_exception_ptr(GameError("Ad failed to load")));
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), GameError);

    TaskCompletionSource<int> canceling;
    Task<int> canceled = canceling.Task();
    EXPECT_TRUE(canceling.TrySetCanceled());
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_THROW(canceled.Result(), OperationCanceledException);

    // This source is already completed, yet the call throws instead of returning false, so a null
    // exception is rejected whatever the state.
    EXPECT_THROW(failing.TrySetException(nullptr), GameError) << "an empty exception would read as success";
}

TEST(TaskCompletionSourceTest, CopiesShareOneSource) {
    TaskCompletionSource<int> original;
    TaskCompletionSource<int> copy = original;
    Task<int> task = original.Task();
    copy.SetResult(5);
    EXPECT_TRUE(original.IsCompleted());
    EXPECT_EQ(task.Result(), 5);
}

// Counts how often the coroutine went on and whether its frame was destroyed.
struct Probe {
    int resumed = 0;
    int destroyed = 0;
};

// A local of the coroutine, so its destructor runs both when the body ends and when a suspended
// frame is destroyed. The resumed counter tells the two apart.
struct FrameGuard {
    Probe& probe;
    ~FrameGuard() { ++probe.destroyed; }
};

Task<> GuardedWait(Task<> task, Probe& probe) {
    FrameGuard guard{probe};
    co_await std::move(task);
    ++probe.resumed;
}

TEST(TaskCompletionSourceTest, AbandonedSourceDestroysItsWaitersWithoutResumingThem) {
    Probe probe;
    // The optional lets the test destroy the source at a chosen moment while the waiters are still
    // suspended.
    std::optional<TaskCompletionSource<>> source(std::in_place);
    Task<> held = GuardedWait(source->Task(), probe);
    GuardedWait(source->Task(), probe).Forget();
    source.reset();
    EXPECT_EQ(probe.resumed, 0);
    // One frame has a handle and the other was forgotten; both are destroyed.
    EXPECT_EQ(probe.destroyed, 2);
    EXPECT_FALSE(held.IsValid()) << "the handle of a given-up task is emptied, not left dangling";
}

}  // namespace
}  // namespace engine
