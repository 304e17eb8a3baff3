/*
 * Checks a dictionary that publishes an event for each addition and replacement. The fixture
 * subscribes to both before a test starts and writes them as text into one list, so their relative
 * order shows. Tests then compare that list, or the contents, after a few calls. Removals are not
 * recorded by the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/reactive/ObservableDictionary.h"

namespace engine {
namespace {

class ObservableDictionaryTest : public ::testing::Test {
protected:
    ObservableDictionaryTest() {
        // The observers capture the fixture itself and write to its event list, so they are only
        // valid while it lives.
        _add = _items.ObserveAdd().Subscribe([this](const DictionaryAddEvent<std::string, int>& e) {
            events.push_back("add " + e.key + "=" + std::to_string(e.value));
        });
        _replace = _items.ObserveReplace().Subscribe([this](const DictionaryReplaceEvent<std::string, int>& e) {
            events.push_back("replace " + e.key + " " + std::to_string(e.oldValue) + "->" + std::to_string(e.newValue));
        });
    }

    ObservableDictionary<std::string, int> _items;
    std::vector<std::string> events;

private:
    Disposable _add;
    Disposable _replace;
};

TEST_F(ObservableDictionaryTest, AddAndSetPublishWhatChanged) {
    _items.Add("coins", 5);
    _items.Set("coins", 7);
    // Setting an equal value still publishes a replacement, 7->7; observers that care only about
    // real changes have to compare the two values.
    _items.Set("coins", 7);
    _items.Set("stars", 1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"add coins=5", "replace coins 5->7", "replace coins 7->7", "add stars=1"}));
}

TEST_F(ObservableDictionaryTest, AddingAnExistingKeyFailsAndChangesNothing) {
    _items.Add("coins", 5);
    EXPECT_THROW(_items.Add("coins", 9), GameError);
    int value = 0;
    ASSERT_TRUE(_items.TryGetValue("coins", value));
    EXPECT_EQ(value, 5);
    // One event, from the first Add: the refused one must fail before it publishes.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ObservableDictionaryTest, LookupRemovalAndIterationInKeyOrder) {
    _items.Add("b", 2);
    _items.Add("a", 1);
    int value = 0;
    EXPECT_FALSE(_items.TryGetValue("c", value));
    EXPECT_TRUE(_items.ContainsKey("a"));
    // Added as b, a but read as a, b, so iteration follows the keys and not the order of
    // insertion.
    std::vector<std::pair<std::string, int>> seen(_items.begin(), _items.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 1}, {"b", 2}}));

    EXPECT_TRUE(_items.Remove("a"));
    EXPECT_FALSE(_items.Remove("a"));
    EXPECT_EQ(_items.Count(), 1u);
}

TEST_F(ObservableDictionaryTest, EventValuesSurviveAnObserverThatChangesTheDictionary) {
    std::vector<std::string> heard;
    // Subscribed before the late observer, so it removes the entry while the event is still on its
    // way to that one. The event's key and value must therefore not depend on the entry still
    // being there.
    Disposable remover = _items.ObserveReplace().Subscribe(
        [&](const DictionaryReplaceEvent<std::string, int>&) { _items.Remove("coins"); });
    Disposable late = _items.ObserveReplace().Subscribe([&](const DictionaryReplaceEvent<std::string, int>& e) {
        heard.push_back(e.key + " " + std::to_string(e.newValue));
    });
    _items.Add("coins", 1);
    _items.Set("coins", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"coins 2"}));
    EXPECT_FALSE(_items.ContainsKey("coins"));
}

}  // namespace
}  // namespace engine
