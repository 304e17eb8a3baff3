/*
 * Checks turning a stream into a task that finishes with one value. The tests emit events on a
 * subject or property by hand and look at both ends: the task's state and whether the source still
 * has an observer. No scheduler is needed, since the emitting or cancelling call finishes the task
 * before it returns.
 */
#include <gtest/gtest.h>

#include "engine/reactive/ObservableOperators.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/FirstAsync.h"
#include "engine/tasks/OperationCanceledException.h"

namespace engine {
namespace {

TEST(FirstAsyncTest, GivesTheNextEventAndUnsubscribes) {
    Subject<int> subject;
    subject.OnNext(1);
    Task<int> first = FirstAsync(subject);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(subject.HasObservers());
    // The 1 sent earlier is not replayed, 2 finishes the task, and 3 finds no observer left.
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(first.Result(), 2);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(FirstAsyncTest, PropertyGivesItsCurrentValueAtOnce) {
    ReactiveProperty<int> property(4);
    Task<int> first = FirstAsync(property);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(first.Result(), 4);
    EXPECT_FALSE(property.HasObservers());
}

TEST(FirstAsyncTest, OperatorStreamIsKeptAliveWhileWaiting) {
    Subject<int> subject;
    // Where's result is a temporary, gone after this statement, so the waiting task must hold on
    // to it.
    Task<int> first = FirstAsync(Where(subject, [](int v) { return v > 5; }));
    subject.OnNext(3);
    subject.OnNext(8);
    EXPECT_EQ(first.Result(), 8);
}

TEST(FirstAsyncTest, CancellationEndsTheWaitAndTheSubscription) {
    Subject<> subject;
    CancellationTokenSource source;
    Task<Unit> first = FirstAsync(subject, source.Token());
    source.Cancel();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_FALSE(subject.HasObservers());
    subject.OnNext();

    Task<Unit> already = FirstAsync(subject, source.Token());
    EXPECT_TRUE(already.IsCanceled());
    EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace engine
