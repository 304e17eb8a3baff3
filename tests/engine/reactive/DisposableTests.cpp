/*
 * Checks handles that run an action when disposed, and the composite that holds many of them. A
 * handle runs its action at most once, whichever copy is disposed, and does nothing when it merely
 * goes out of scope. The composite does act on destruction, which is what ties subscriptions to an
 * owner's lifetime. Dispose ends a composite for good, while Clear empties it for further use.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Disposable.h"

namespace engine {
namespace {

TEST(DisposableTest, CopiesShareOneActionThatRunsOnce) {
    int runs = 0;
    Disposable original = Disposable::Create([&] { ++runs; });
    Disposable copy = original;

    // Equality follows the shared action, not the handle object; a composite's Contains and Remove
    // are given such copies.
    EXPECT_EQ(original, copy) << "copies of one handle compare equal, so collections can find them";
    EXPECT_NE(original, Disposable::Create([] {})) << "different actions are different handles";

    copy.Dispose();
    original.Dispose();
    copy.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(original.IsDisposed());
}

// A caller that lets its handle go can no longer stop what it stands for, so handles that matter
// have to be kept or put in a composite.
TEST(DisposableTest, DroppingEveryHandleDoesNotDispose) {
    int runs = 0;
    {
        Disposable dropped = Disposable::Create([&] { ++runs; });
    }
    EXPECT_EQ(runs, 0);
}

TEST(DisposableTest, EmptyHandleHasNothingToDispose) {
    Disposable empty;
    EXPECT_TRUE(empty.IsDisposed());
    empty.Dispose();
    EXPECT_EQ(empty, Disposable());
}

TEST(DisposableTest, ActionThatDisposesItsOwnHandleRunsOnce) {
    int runs = 0;
    // Declared empty first so that the action can capture the variable and reach its own handle.
    // The handle must count as disposed before the action runs, or the inner call would start it
    // again without end.
    Disposable handle;
    handle = Disposable::Create([&] {
        ++runs;
        handle.Dispose();
    });
    handle.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(CompositeDisposableTest, DisposesEverythingOnceAndLaterAdditionsAtOnce) {
    std::vector<int> disposed;
    CompositeDisposable composite;
    composite.Add(Disposable::Create([&] { disposed.push_back(1); }));
    composite.Add(Disposable::Create([&] { disposed.push_back(2); }));

    composite.Dispose();
    composite.Dispose();
    // Items are disposed in the order they were added, and the second Dispose adds nothing.
    EXPECT_EQ(disposed, (std::vector<int>{1, 2}));
    EXPECT_TRUE(composite.IsDisposed());

    // Without this, something subscribed after its owner was closed would never be ended.
    composite.Add(Disposable::Create([&] { disposed.push_back(3); }));
    EXPECT_EQ(disposed, (std::vector<int>{1, 2, 3})) << "an item added to a disposed composite is disposed at once";
    EXPECT_EQ(composite.Count(), 0u);
}

TEST(CompositeDisposableTest, RemoveDisposesTheItemAndForgetsIt) {
    int runs = 0;
    CompositeDisposable composite;
    Disposable item = Disposable::Create([&] { ++runs; });
    composite.Add(item);
    ASSERT_TRUE(composite.Contains(item));

    // Removing also runs the item's action. The second attempt returns false because the item is
    // no longer held.
    EXPECT_TRUE(composite.Remove(item));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(composite.Contains(item));
    EXPECT_FALSE(composite.Remove(item));
}

TEST(CompositeDisposableTest, ClearDisposesButStaysUsable) {
    int runs = 0;
    CompositeDisposable composite;
    composite.Add(Disposable::Create([&] { ++runs; }));
    composite.Clear();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(composite.IsDisposed());

    // Clear must not leave the composite in its disposed state, or this item would be disposed as
    // it is added.
    Disposable kept = Disposable::Create([&] { ++runs; });
    composite.Add(kept);
    EXPECT_FALSE(kept.IsDisposed()) << "a cleared composite holds new items again";
}

TEST(CompositeDisposableTest, DestructionDisposesWhatIsHeld) {
    int runs = 0;
    {
        CompositeDisposable composite;
        composite.Add(Disposable::Create([&] { ++runs; }));
    }
    EXPECT_EQ(runs, 1);
}

TEST(CompositeDisposableTest, ItemAddedByADisposalIsDisposedToo) {
    int runs = 0;
    CompositeDisposable composite;
    // The outer action adds to the composite while it is being disposed. The new item must run as
    // well, and the change must not upset the pass over the items.
    composite.Add(Disposable::Create([&] { composite.Add(Disposable::Create([&] { ++runs; })); }));
    composite.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(CompositeDisposableTest, FailingDisposalDoesNotKeepTheOthersFromRunning) {
    int runs = 0;
    CompositeDisposable composite;
    composite.Add(Disposable::Create([] { throw std::runtime_error("broken"); }));
    composite.Add(Disposable::Create([&] { ++runs; }));
    // The failing item comes first, so the second runs only if the exception is held back until
    // the rest are done. It still reaches the caller afterwards.
    EXPECT_THROW(composite.Dispose(), std::runtime_error);
    EXPECT_EQ(runs, 1);
}

TEST(CompositeDisposableTest, ItemsDisposedOnTheirOwnDoNotPileUp) {
    CompositeDisposable composite;
    for (int i = 0; i < 1000; ++i) {
        Disposable item = Disposable::Create([] {});
        composite.Add(item);
        item.Dispose();
    }
    // The bound is loose on purpose of the check: spent items may linger for a while, but 1000
    // additions must not leave 1000 entries.
    EXPECT_LT(composite.Count(), 100u);
}

}  // namespace
}  // namespace engine
