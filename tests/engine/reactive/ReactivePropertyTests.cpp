/*
 * Checks the promise a reactive property makes to its observers: the current value arrives inside
 * Subscribe, and afterwards only values that differ from the one held. Two tests change the
 * property from within an observer, where deliveries nest and a stale value could come last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"

namespace engine {
namespace {

TEST(ReactivePropertyTest, DeliversCurrentValueAtOnceThenOnlyChanges) {
    ReactiveProperty<std::string> property("idle");
    std::vector<std::string> heard;
    Disposable subscription = property.Subscribe([&](const std::string& v) { heard.push_back(v); });
    property.SetValue("idle");
    property.SetValue("run");
    property.SetValue("run");
    property.SetValue("idle");
    EXPECT_EQ(heard, (std::vector<std::string>{"idle", "run", "idle"}));
    EXPECT_EQ(property.Value(), "idle");
}

TEST(ReactivePropertyTest, ReadOnlyViewSharesValueAndEvents) {
    ReactiveProperty<int> property;
    IReadOnlyReactiveProperty<int>& view = property;
    std::vector<int> heard;
    Disposable subscription = view.Subscribe([&](int v) { heard.push_back(v); });
    property.SetValue(4);
    EXPECT_EQ(view.Value(), 4);
    EXPECT_EQ(heard, (std::vector<int>{0, 4}));
}

TEST(ReactivePropertyTest, ChangeMadeWhileHearingTheCurrentValueIsHeardToo) {
    ReactiveProperty<int> property(0);
    int last = -1;
    // The assignment to last follows the nested SetValue, so the outer call writes it again after
    // the inner one. If that call still carried 0 and nothing came later, last would end at 0.
    Disposable subscription = property.Subscribe([&](const int& v) {
        if (v == 0) {
            property.SetValue(1);
        }
        last = v;
    });
    EXPECT_EQ(last, 1) << "the observer must end up with the property's value, not the one it started from";
}

TEST(ReactivePropertyTest, LaterObserversNeverSeeAnOlderValueThanTheCurrentOne) {
    ReactiveProperty<int> property(0);
    Disposable clamp = property.Subscribe([&](const int& v) {
        if (v > 10) {
            property.SetValue(10);
        }
    });
    std::vector<int> heard;
    Disposable watcher = property.Subscribe([&](const int& v) { heard.push_back(v); });
    // The clamp hears 50 first and sets 10 while 50 is still being delivered. The watcher may miss
    // 50, but must not hear it after 10.
    property.SetValue(50);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), 10);
    EXPECT_EQ(property.Value(), 10);
}

TEST(ReactivePropertyTest, StatefulObserverIsTheOneThatHearsTheCurrentValue) {
    ReactiveProperty<int> property(7);
    std::vector<int> counts;
    // A copy called for the current value would keep a count of its own, giving 1, 1 instead of 1,
    // 2.
    Disposable subscription = property.Subscribe([&, count = 0](int) mutable { counts.push_back(++count); });
    property.SetValue(8);
    EXPECT_EQ(counts, (std::vector<int>{1, 2})) << "the stored observer, not a copy, hears the current value";
}

}  // namespace
}  // namespace engine
