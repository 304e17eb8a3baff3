/*
 * Checks the operators that build new observables from others: Merge joins sources, Where filters
 * and First ends after one event. Events come from subjects, or from properties that also deliver
 * their current value on subscribing. After a subscription ends, the tests ask the sources whether
 * observers remain, since a forgotten one would keep receiving events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/reactive/ObservableOperators.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace engine {
namespace {

TEST(MergeTest, DeliversEverySourceInPublishOrderUntilDisposed) {
    Subject<int> a;
    Subject<int> b;
    std::vector<int> heard;
    Disposable subscription = Merge(a, b).Subscribe([&](int v) { heard.push_back(v); });
    a.OnNext(1);
    b.OnNext(2);
    a.OnNext(3);
    subscription.Dispose();
    a.OnNext(4);
    b.OnNext(5);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
    // One Dispose has to release both sources, not just silence the observer.
    EXPECT_FALSE(a.HasObservers());
    EXPECT_FALSE(b.HasObservers());
}

TEST(MergeTest, ChainOfTemporariesKeepsWorkingAfterTheOperatorsAreGone) {
    Subject<int> a;
    Subject<int> b;
    Subject<int> c;
    std::vector<int> heard;
    // The Merge and Where values are temporaries: the subscription must not depend on them.
    Disposable subscription = Where(Merge(a, Where(b, [](int v) { return v > 10; }), c), [](int v) {
                                  return v % 2 == 0;
                              }).Subscribe([&](int v) { heard.push_back(v); });
    // 2 passes the outer filter, 4 stops at the inner one because it is not above 10, 12 passes
    // both, 13 is odd and 14 passes.
    a.OnNext(2);
    b.OnNext(4);
    b.OnNext(12);
    c.OnNext(13);
    c.OnNext(14);
    EXPECT_EQ(heard, (std::vector<int>{2, 12, 14}));
    subscription.Dispose();
    EXPECT_FALSE(b.HasObservers());
}

TEST(MergeTest, ReactivePropertySourceDeliversItsValueOnSubscribe) {
    ReactiveProperty<int> property(3);
    Subject<int> subject;
    Observable<int> merged = Merge(property, subject);
    std::vector<int> heard;
    // The property's 3 arrives during this call, before either source publishes anything.
    Disposable subscription = merged.Subscribe([&](int v) { heard.push_back(v); });
    subject.OnNext(4);
    property.SetValue(5);
    EXPECT_EQ(heard, (std::vector<int>{3, 4, 5}));
}

TEST(FirstTest, DeliversOneEventAndEndsItsSubscription) {
    Subject<int> subject;
    std::vector<int> heard;
    Disposable subscription = First(subject).Subscribe([&](int v) {
        heard.push_back(v);
        // Publishes 101 from within the delivery of 1. First must be closed before it calls the
        // observer, or each delivery would cause another.
        subject.OnNext(v + 100);  // republishing from the observer must not reach it again
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(FirstTest, PropertyGivesItsCurrentValueAndUnsubscribesAtOnce) {
    ReactiveProperty<int> property(9);
    std::vector<int> heard;
    // The value arrives before Subscribe has returned a handle, so First has to end its source
    // subscription without the caller's help.
    Disposable subscription = First(property).Subscribe([&](int v) { heard.push_back(v); });
    property.SetValue(10);
    EXPECT_EQ(heard, (std::vector<int>{9}));
    EXPECT_FALSE(property.HasObservers());
}

TEST(FirstTest, DisposedBeforeAnyEventHearsNothing) {
    Subject<int> subject;
    int heard = 0;
    Disposable subscription = First(Where(subject, [](int v) { return v > 0; })).Subscribe([&](int) { ++heard; });
    // The disposal must pass through First and Where down to the subject.
    subscription.Dispose();
    subject.OnNext(1);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(subject.HasObservers());
}

}  // namespace
}  // namespace engine
