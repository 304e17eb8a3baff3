/*
 * Pins down the contract of the coroutine task type: when its body runs, how results, errors and
 * cancellation pass to an awaiter, and who owns the coroutine. Small helper coroutines are chained
 * on a completion source that serves as the gate; the test completes the source and reads the
 * outermost task. Awaiting an rvalue consumes the task, while awaiting a named one leaves it
 * usable. An error that nobody observed ends up in the log, so those tests capture the log before
 * creating the task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {
namespace {

Task<int> Twice(Task<int> inner) {
    const int value = co_await std::move(inner);
    co_return value * 2;
}

Task<> Throws(std::string message) {
    throw std::runtime_error(message);
    // Never reached, but its presence makes this function a coroutine. Without it the throw would
    // hit the caller directly instead of being stored in the returned task.
    co_return;
}

// Has no handler of its own: an error or cancellation leaves the co_await, passes through the body
// and becomes this task's outcome. On success it simply finishes.
Task<> Rethrows(Task<> inner) {
    co_await std::move(inner);
}

Task<> RecordSteps(std::vector<std::string>& steps, Task<> gate) {
    steps.push_back("started");
    co_await std::move(gate);
    steps.push_back("resumed");
}

TEST(TaskTest, RunsAtOnceUntilItsFirstSuspension) {
    std::vector<std::string> steps;
    TaskCompletionSource<> gate;
    Task<> task = RecordSteps(steps, gate.Task());
    EXPECT_EQ(steps, (std::vector<std::string>{"started"}));
    EXPECT_FALSE(task.IsCompleted());
    gate.SetResult();
    EXPECT_EQ(steps, (std::vector<std::string>{"started", "resumed"}));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(TaskTest, AwaitingAFinishedTaskDoesNotSuspend) {
    // 21 is ready at once, so the body runs through to 42 inside this call and no scheduler or
    // source is involved.
    Task<int> task = Twice(FromResult(21));
    ASSERT_TRUE(task.IsCompleted()) << "a chain of finished tasks completes synchronously";
    EXPECT_EQ(task.Result(), 42);
}

TEST(TaskTest, ResultTravelsUpAChainWhenTheInnermostCompletes) {
    TaskCompletionSource<int> source;
    // The inner call turns 5 into 10 and the outer one turns that into 20, both before SetResult
    // returns.
    Task<int> task = Twice(Twice(source.Task()));
    EXPECT_FALSE(task.IsCompleted());
    source.SetResult(5);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 20);
}

TEST(TaskTest, ErrorIsRethrownToEveryAwaiterUpTheChain) {
    TaskCompletionSource<> source;
    Task<> task = Rethrows(Rethrows(source.Task()));
    source.SetException(std::make_exception_ptr(GameError("Level not found")));
    ASSERT_TRUE(task.IsFaulted());
    try {
        task.Result();
        FAIL() << "the error must reach the outermost task";
    } catch (const GameError& error) {
        EXPECT_STREQ(error.what(), "Level not found");
    }
}

// An OperationCanceledException leaving a coroutine counts as canceled and not as faulted, at each
// level, although reading the result still throws it.
TEST(TaskTest, CancellationTravelsUpAsCancellation) {
    TaskCompletionSource<> source;
    Task<> task = Rethrows(source.Task());
    source.TrySetCanceled();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_THROW(task.Result(), OperationCanceledException);
}

// Takes a reference and awaits the task by name, so the result is copied out and stays for the
// second await. The first await suspends; the second finds the task finished and yields the same
// value, giving 4 + 4 = 8.
Task<int> AwaitNamedTwice(Task<int>& task) {
    const int first = co_await task;
    const int second = co_await task;
    co_return first + second;
}

TEST(TaskTest, NamedTaskCanBeAwaitedAgainForACopyOfItsResult) {
    TaskCompletionSource<int> source;
    Task<int> named = source.Task();
    Task<int> sum = AwaitNamedTwice(named);
    source.SetResult(4);
    EXPECT_EQ(sum.Result(), 8);
    EXPECT_TRUE(named.IsCompleted());
}

Task<> AwaitNamed(Task<>& task) {
    co_await task;
}

// A task has room for one waiting coroutine. The second await fails at once with an error in its
// own task, and the first waiter keeps its place and finishes normally. Separate handles from the
// source are the way to have several waiters.
TEST(TaskTest, TwoCoroutinesCannotAwaitOneTaskAtOnce) {
    TaskCompletionSource<> source;
    Task<> shared = source.Task();
    Task<> first = AwaitNamed(shared);
    Task<> second = AwaitNamed(shared);
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_THROW(second.Result(), GameError);
    source.SetResult();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(first.IsFaulted());
}

// The error is raised by the co_await inside the helper, so it shows up in the awaiting task and
// not at the call.
TEST(TaskTest, AwaitingAnEmptyTaskFails) {
    Task<> empty;
    Task<> awaiting = AwaitNamed(empty);
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(awaiting.Result(), GameError);
}

TEST(TaskTest, MovingKeepsTheCoroutineAndEmptiesTheSource) {
    TaskCompletionSource<int> source;
    Task<int> original = Twice(source.Task());
    Task<int> moved = std::move(original);
    // A moved-from task is empty but still well defined: it can be asked whether it is valid, and
    // reading its result throws.
    EXPECT_FALSE(original.IsValid());
    source.SetResult(1);
    EXPECT_EQ(moved.Result(), 2);
    EXPECT_THROW(original.Result(), GameError);
}

struct ForgetCase {
    const char* name;
    std::exception_ptr outcome;  // null: success
    bool logged;
    friend void PrintTo(const ForgetCase& c, std::ostream* os) { *os << c.name; }
};

// Each case forgets a task while it is still waiting and only then completes the source, so the
// outcome is reported with no handle left.
class ForgetTest : public ::testing::TestWithParam<ForgetCase> {};

TEST_P(ForgetTest, ForgottenTaskLogsOnlyARealError) {
    const ForgetCase& c = GetParam();
    LogCapture log;
    TaskCompletionSource<> source;
    Rethrows(source.Task()).Forget();
    EXPECT_TRUE(log.lines().empty()) << "nothing is logged before the task ends";
    if (c.outcome) {
        source.SetException(c.outcome);
    } else {
        source.SetResult();
    }
    EXPECT_EQ(log.Contains(LogLevel::Error, "Coins are negative"), c.logged) << c.name;
    // Counting the lines also rules out a message at another level, for example one about the
    // cancellation.
    EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ForgetTest,
    ::testing::Values(ForgetCase{"success", nullptr, false},
                      ForgetCase{"error", std::make_exception_ptr(GameError("Coins are negative")), true},
                      ForgetCase{"cancellation", std::make_exception_ptr(OperationCanceledException()), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TaskTest, ForgettingAFailedTaskLogsItsErrorAtOnce) {
    LogCapture log;
    Throws("Save file is locked").Forget();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save file is locked"));
}

// Covers both moments at which a handle can go. The first task is unfinished when dropped and logs
// when it fails later; the second has already failed, so dropping the handle is what logs the
// error.
TEST(TaskTest, DroppedHandleActsLikeForget) {
    LogCapture log;
    TaskCompletionSource<> source;
    { Task<> dropped = Rethrows(source.Task()); }
    source.SetException(std::make_exception_ptr(GameError("Late failure")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Late failure")) << "a dropped unfinished task runs on detached";

    { Task<> finished = Throws("Unobserved failure"); }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unobserved failure"));
}

TEST(TaskTest, ObservedErrorIsNotLoggedAgain) {
    LogCapture log;
    {
        Task<> failed = Throws("Handled");
        EXPECT_THROW(failed.Result(), std::runtime_error);
    }
    EXPECT_TRUE(log.lines().empty());
}

Task<int> AwaitOwnedElsewhere(Task<int>& task) {
    co_return co_await task;
}

TEST(TaskTest, AwaiterStillGetsTheResultWhenTheHandleIsDroppedMeanwhile) {
    TaskCompletionSource<int> source;
    auto held = std::make_unique<Task<int>>(Twice(source.Task()));
    Task<int> awaiting = AwaitOwnedElsewhere(*held);
    // Destroys the handle while another coroutine is suspended on its task. The awaiter must get
    // its value from the running coroutine and not through the handle: 3 doubled is 6.
    held.reset();
    source.SetResult(3);
    EXPECT_EQ(awaiting.Result(), 6);
}

TEST(TaskTest, CompletedTaskAndFromResultAreFinished) {
    Task<> done = CompletedTask();
    Task<std::string> value = FromResult(std::string("ready"));
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(value.Result(), "ready");
}

}  // namespace
}  // namespace engine
