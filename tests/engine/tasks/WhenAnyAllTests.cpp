/*
 * Settles tasks in a chosen order and checks what WhenAny and WhenAll make of them. The inputs are
 * mostly held open by TaskCompletionSource objects, and the combined task is read straight after a
 * source is settled, so its outcome must be there as soon as that call returns. Where errors
 * matter, a LogCapture made before the tasks tells an exception that came out of Result from one
 * that went to the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/tasks/OperationCanceledException.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/WhenAll.h"
#include "engine/tasks/WhenAny.h"

namespace engine {
namespace {

// `log` is a reference and must outlive the coroutine, while `inner` and `name` are held by value
// in its frame. The name is added after the wait, so the log shows the order in which the inputs
// finished.
Task<int> Value(Task<int> inner, std::vector<std::string>& log, std::string name) {
    const int value = co_await std::move(inner);
    log.push_back(name);
    co_return value;
}

TEST(WhenAnyTest, GivesTheIndexOfTheFirstToFinishAndLetsTheOthersRunOn) {
    std::vector<std::string> log;
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    TaskCompletionSource<> c;
    Task<size_t> any = WhenAny(Value(a.Task(), log, "a"), Value(b.Task(), log, "b"), c.Task());
    EXPECT_FALSE(any.IsCompleted());
    b.SetResult(2);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u);

    a.SetResult(1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"})) << "the losers are not stopped";
}

TEST(WhenAnyTest, AlreadyFinishedTaskWinsWithoutSuspending) {
    TaskCompletionSource<> pending;
    // Indexes 1 and 2 are both finished at the call, so the lower one must win; the pending task
    // at 0 is passed over.
    Task<size_t> any = WhenAny(pending.Task(), CompletedTask(), CompletedTask());
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1u) << "the first finished one in argument order";
}

TEST(WhenAnyTest, WinnersErrorIsRethrownAndLosersErrorsAreLogged) {
    LogCapture log;
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    Task<size_t> any = WhenAny(a.Task(), b.Task());
    a.SetException(std::make_exception_ptr(GameError("Winner failed")));
    // Reading the result takes the winner's error, which is why it must be missing from the log
    // below.
    EXPECT_THROW(any.Result(), GameError);
    b.SetException(std::make_exception_ptr(GameError("Loser failed")));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Loser failed")) << "a loser runs on like a forgotten task";
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Winner failed"));
}

TEST(WhenAnyTest, CancelledWinnerCancelsTheWhenAny) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    Task<size_t> any = WhenAny(a.Task(), b.Task());
    b.TrySetCanceled();
    EXPECT_TRUE(any.IsCanceled());
}

TEST(WhenAnyTest, VectorOfTasksAndEmptyVector) {
    std::vector<TaskCompletionSource<int>> sources(3);
    std::vector<Task<int>> tasks;
    for (auto& source : sources) {
        tasks.push_back(source.Task());
    }
    Task<size_t> any = WhenAny(std::move(tasks));
    sources[2].SetResult(7);
    EXPECT_EQ(any.Result(), 2u);

    // No task means no index to give: the call itself returns a task, and reading that one throws.
    Task<size_t> none = WhenAny(std::vector<Task<int>>{});
    EXPECT_THROW(none.Result(), GameError);
}

TEST(WhenAnyTest, FrameWaitsTakePartDirectly) {
    Scheduler scheduler;
    TaskCompletionSource<> tap;
    Task<size_t> timeout = WhenAny(tap.Task(), Delay(0.3));
    Task<size_t> tapped = WhenAny(tap.Task(), Delay(0.3));
    scheduler.Tick(0.1, 0.1);
    tap.SetResult();
    EXPECT_EQ(tapped.Result(), 0u);
    EXPECT_EQ(timeout.Result(), 0u);

    TaskCompletionSource<> never;
    Task<size_t> late = WhenAny(never.Task(), Delay(0.3));
    // `late` began after the tick of 0.1, so it has waited 0.2 of its 0.3 here and 0.7 after the
    // next tick.
    scheduler.Tick(0.2, 0.2);
    EXPECT_FALSE(late.IsCompleted());
    scheduler.Tick(0.5, 0.5);
    EXPECT_EQ(late.Result(), 1u);
    never.SetResult();
}

TEST(WhenAllTest, FinishesWhenTheLastTaskDoes) {
    TaskCompletionSource<> a;
    TaskCompletionSource<int> b;
    Task<> all = WhenAll(a.Task(), b.Task(), CompletedTask());
    a.SetResult();
    EXPECT_FALSE(all.IsCompleted());
    b.SetResult(3);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_FALSE(all.IsFaulted());

    Task<> empty = WhenAll(std::vector<Task<>>{});
    EXPECT_TRUE(empty.IsCompleted());
}

TEST(WhenAllTest, WaitsForEveryTaskThenRethrowsTheFirstErrorInArgumentOrder) {
    LogCapture log;
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    TaskCompletionSource<> c;
    Task<> all = WhenAll(a.Task(), b.Task(), c.Task());
    // The errors arrive in reverse: the third task fails before the second. "Second failed" must
    // still be the one rethrown, so the choice goes by argument position and not by time.
    c.SetException(std::make_exception_ptr(GameError("Third failed")));
    b.SetException(std::make_exception_ptr(GameError("Second failed")));
    EXPECT_FALSE(all.IsCompleted()) << "a failure does not end WhenAll before the others finish";
    a.SetResult();
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
    } catch (const GameError& error) {
        EXPECT_STREQ(error.what(), "Second failed");
    }
    // Lets go of the finished task before the log is read, so an error reported no sooner than
    // that is found too.
    all = Task<>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Third failed")) << "a further error is not lost";
    EXPECT_FALSE(log.Contains(LogLevel::Error, "Second failed"));
}

TEST(WhenAllTest, CancellationAloneCancels) {
    TaskCompletionSource<> a;
    TaskCompletionSource<> b;
    Task<> all = WhenAll(a.Task(), b.Task());
    a.TrySetCanceled();
    b.SetResult();
    EXPECT_TRUE(all.IsCanceled());
}

}  // namespace
}  // namespace engine
