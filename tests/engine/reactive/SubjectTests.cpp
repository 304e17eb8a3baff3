/*
 * Pins down how a subject delivers events when its observers interfere with the delivery.
 * Observers are called in subscription order inside OnNext, and from there they subscribe,
 * dispose, publish again, throw or destroy the subject itself. What each one hears depends on
 * whether it was subscribed when that particular publish began and still is when its turn comes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reactive/Subject.h"

namespace engine {
namespace {

TEST(SubjectTest, DeliversLaterEventsInSubscriptionOrder) {
    Subject<int> subject;
    subject.OnNext(1);
    std::vector<std::string> heard;
    Disposable a = subject.Subscribe([&](int v) { heard.push_back("a" + std::to_string(v)); });
    Disposable b = subject.Subscribe([&](int v) { heard.push_back("b" + std::to_string(v)); });
    subject.OnNext(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2"})) << "no replay of events before subscribing";
    EXPECT_TRUE(subject.HasObservers());

    a.Dispose();
    b.Dispose();
    subject.OnNext(3);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, UnitStreamPublishesWithoutPayload) {
    Subject<> subject;
    int count = 0;
    Disposable subscription = subject.Subscribe([&](Unit) { ++count; });
    subject.OnNext();
    subject.OnNext();
    EXPECT_EQ(count, 2);
}

TEST(SubjectTest, ObserverAddedDuringPublishHearsOnlyLaterEvents) {
    Subject<int> subject;
    std::vector<int> late;
    // Declared outside the observer because a Disposable local to the lambda would be gone before
    // 2 is published.
    Disposable lateSubscription;
    Disposable first = subject.Subscribe([&](int v) {
        if (v == 1) {
            lateSubscription = subject.Subscribe([&](int w) { late.push_back(w); });
        }
    });
    subject.OnNext(1);
    EXPECT_TRUE(late.empty());
    subject.OnNext(2);
    EXPECT_EQ(late, (std::vector<int>{2}));
}

TEST(SubjectTest, ObserverDisposedBeforeItsTurnMissesTheEvent) {
    Subject<int> subject;
    std::vector<int> second;
    Disposable secondSubscription;
    // The handle is captured by reference while still empty and filled by the next statement,
    // before anything is published. The second event disposes it again, so a repeated Dispose must
    // do no harm.
    Disposable first = subject.Subscribe([&](int) { secondSubscription.Dispose(); });
    secondSubscription = subject.Subscribe([&](int v) { second.push_back(v); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_TRUE(second.empty());
}

TEST(SubjectTest, ObserverThatDisposesItselfKeepsItsCapturesForTheRestOfTheCall) {
    Subject<int> subject;
    auto name = std::make_shared<std::string>("still here");
    std::string read;
    Disposable self;
    // The name is captured by value, so after the reset below the observer holds the only
    // reference to the string. Reading it after Dispose works only if the stored observer lives
    // until its call returns.
    self = subject.Subscribe([&, name](int) {
        self.Dispose();
        read = *name;  // the observer's captures must outlive its own disposal
    });
    name.reset();
    subject.OnNext(1);
    EXPECT_EQ(read, "still here");
    subject.OnNext(2);
}

TEST(SubjectTest, SubjectDestroyedByAnObserverStopsDelivering) {
    auto subject = std::make_unique<Subject<int>>();
    int later = 0;
    // The subject dies in the middle of its own OnNext, which therefore can't touch its members
    // once this observer returns. The two handles are disposed after that, with no subject behind
    // them.
    Disposable killer = subject->Subscribe([&](int) { subject.reset(); });
    Disposable after = subject->Subscribe([&](int) { ++later; });
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(later, 0) << "nothing is delivered once the subject is gone";
    killer.Dispose();
    after.Dispose();
}

TEST(SubjectTest, SubscriptionMayOutliveItsSubject) {
    Disposable subscription;
    {
        Subject<int> subject;
        subscription = subject.Subscribe([](int) {});
    }
    subscription.Dispose();
    EXPECT_TRUE(subscription.IsDisposed());
}

TEST(SubjectTest, NestedPublishReachesEveryoneSubscribedBeforeIt) {
    Subject<int> subject;
    std::vector<std::string> heard;
    Disposable added;
    Disposable first = subject.Subscribe([&](int v) {
        heard.push_back("first" + std::to_string(v));
        if (v == 1) {
            added = subject.Subscribe([&](int w) { heard.push_back("added" + std::to_string(w)); });
            // Publishing 2 here finishes before the outer publish of 1 goes on. The new observer
            // was there when 2 began, so it hears 2, but it joined after 1 began, so no added1
            // follows.
            subject.OnNext(2);
        }
    });
    subject.OnNext(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first1", "first2", "added2"}));
}

TEST(SubjectTest, FailingObserverStopsThatPublishButNotTheStream) {
    Subject<int> subject;
    std::vector<int> heard;
    Disposable failing = subject.Subscribe([&](int v) {
        if (v == 1) {
            throw std::runtime_error("observer failed");
        }
    });
    Disposable other = subject.Subscribe([&](int v) { heard.push_back(v); });
    // The failing observer subscribed first, so the exception leaves OnNext before the other one
    // hears 1. Both are still subscribed for 2, which shows that the aborted publish leaves
    // nothing behind that blocks the next.
    EXPECT_THROW(subject.OnNext(1), std::runtime_error);
    subject.OnNext(2);
    EXPECT_EQ(heard, (std::vector<int>{2}));
}

}  // namespace
}  // namespace engine
