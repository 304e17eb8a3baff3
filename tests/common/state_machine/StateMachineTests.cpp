/*
 * Checks the synchronous state machines, the cache of disposables and the two-way binding between
 * a toggle and a property. States and disposal callbacks write to a journal, so a single
 * comparison shows both what ran and in which order. Nothing here waits: each call has had its
 * whole effect when it returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/ReactiveHelp.h"
#include "common/state_machine/TypedStateMachine.h"
#include "engine/core/GameError.h"
#include "engine/reactive/Subject.h"

namespace clamber {
namespace {

using Journal = std::vector<std::string>;

// Adds nothing to IStateHandler; it is the common base of Walk and Jump with which
// TypedStateMachine is instantiated.
class IMoveState : public IStateHandler {};

class Walk : public IMoveState {
public:
    explicit Walk(Journal& journal) : _journal(journal) {}
    void OnEnter() override { _journal.push_back("Walk.enter"); }
    void OnExit() override { _journal.push_back("Walk.exit"); }
    // Written only by a setup callback, so it shows that the callback ran even when no enter or
    // exit did.
    int speed = 0;

private:
    Journal& _journal;
};

class Jump : public IMoveState {
public:
    explicit Jump(Journal& journal) : _journal(journal) {}
    void OnEnter() override { _journal.push_back("Jump.enter"); }
    void OnExit() override { _journal.push_back("Jump.exit"); }

private:
    Journal& _journal;
};

TEST(StateMachineTest, SameStateRequestRunsOnlyTheSetupUnlessAllowed) {
    for (bool allowSameState : {false, true}) {
        // A fresh journal for each pass, declared before the machine because the registered states
        // keep a reference to it.
        Journal journal;
        TypedStateMachine<IMoveState> machine(allowSameState);
        EXPECT_EQ(machine.GetCurrentState(), nullptr) << "nothing is current before the first transition";
        machine.RegisterState(std::make_shared<Walk>(journal));
        machine.RegisterState(std::make_shared<Jump>(journal));
        machine.GoToState<Walk>();
        // Walk is already current here. With allowSameState false only the callback runs and the
        // journal keeps its one entry; with true Walk also exits and enters again, which makes
        // three.
        machine.GoToState<Walk>([](Walk& walk) { walk.speed = 5; });
        EXPECT_EQ(machine.GetState<Walk>().speed, 5) << "the setup runs even for a same-state request";
        Journal expected = allowSameState ? Journal{"Walk.enter", "Walk.exit", "Walk.enter"} : Journal{"Walk.enter"};
        EXPECT_EQ(journal, expected) << "allowSameState " << allowSameState;
        machine.GoToState<Jump>();
        EXPECT_EQ(machine.GetCurrentState(), &machine.GetState<Jump>());
    }
}

TEST(StateMachineTest, MissingAndDuplicateStatesFailWithTheirMessages) {
    Journal journal;
    StateMachine machine;
    machine.RegisterState(std::make_shared<Walk>(journal));
    EXPECT_THROW(machine.GetState<Jump>(), engine::GameError);
    try {
        machine.GoToState<Jump>();
        // Reached only if the request did not throw; without it a silent success would pass the
        // test.
        FAIL();
    } catch (const engine::GameError& error) {
        EXPECT_STREQ(error.what(), "Can't find state handler for Jump");
    }
    try {
        machine.RegisterState(std::make_shared<Walk>(journal));
        FAIL();
    } catch (const engine::GameError& error) {
        EXPECT_STREQ(error.what(), "Already contains handler for state Walk");
    }
    // Registering a state does not select it, and neither the failed request nor the refused
    // duplicate left anything current.
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
}

TEST(DisposablesCacheTest, DisposesInOrderOnceAndClearLeavesItemsAlive) {
    Journal journal;
    auto item = [&](std::string name) {
        // The name is captured by copy because the parameter is gone once this lambda returns,
        // while disposal comes later. The journal is captured by reference and outlives the items.
        return engine::Disposable::Create([&journal, name] { journal.push_back(name); });
    };
    DisposablesCache cache;
    // Disposing an empty cache does nothing, and the cache still takes new items afterwards.
    cache.DisposeAll();
    engine::Disposable kept = item("kept");
    cache.Add(kept);
    cache.Clear();
    EXPECT_FALSE(kept.IsDisposed()) << "Clear forgets without disposing";

    engine::Disposable second = item("second");
    cache.Add(item("first"));
    cache.Add(second);
    cache.Add(item("third"));
    EXPECT_TRUE(cache.Contains(second));
    // Remove takes the item out without disposing it. Adding it again puts it at the end, so the
    // order becomes first, third, second.
    EXPECT_TRUE(cache.Remove(second));
    EXPECT_FALSE(cache.Remove(second));
    cache.Add(second);
    cache.Dispose();
    // The cache is empty by now, so a second Dispose adds nothing to the journal.
    cache.Dispose();
    EXPECT_EQ(journal, (Journal{"first", "third", "second"}));
    EXPECT_EQ(cache.Count(), 0u);
}

TEST(DisposablesCacheTest, AFailingDisposalStopsAndKeepsEveryItem) {
    Journal journal;
    DisposablesCache cache;
    cache.Add(engine::Disposable::Create([&] { journal.push_back("first"); }));
    cache.Add(engine::Disposable::Create([] { throw engine::GameError("stuck"); }));
    engine::Disposable last = engine::Disposable::Create([&] { journal.push_back("last"); });
    cache.Add(last);
    // The pass stops at the second item, so "last" is never reached. Items are not dropped one by
    // one as they are disposed: the count stays 3, with the already disposed first item still in
    // it.
    EXPECT_THROW(cache.DisposeAll(), engine::GameError);
    EXPECT_EQ(journal, (Journal{"first"}));
    EXPECT_EQ(cache.Count(), 3u);
    EXPECT_FALSE(last.IsDisposed());
}

TEST(DisposablesCacheTest, CopyToFillsFromTheIndexAndRefusesWhatDoesNotFit) {
    DisposablesCache cache;
    engine::Disposable first = engine::Disposable::Create([] {});
    engine::Disposable second = engine::Disposable::Create([] {});
    cache.Add(first);
    cache.Add(second);
    std::vector<engine::Disposable> array(3);
    // Two items starting at index 1 take slots 1 and 2 and exactly fill the array; slot 0 keeps
    // its empty disposable.
    cache.CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<engine::Disposable>{{}, first, second}));

    // Two items need index + 2 <= size. {3, 2} and {1, 0} each leave one slot, and {3, 4} starts
    // past the end, where the unsigned size - index would wrap round to a huge number.
    const std::pair<size_t, size_t> tooSmall[] = {{3, 2}, {1, 0}, {3, 4}};  // array size, index
    for (auto [size, index] : tooSmall) {
        std::vector<engine::Disposable> target(size);
        EXPECT_THROW(cache.CopyTo(target, index), engine::GameError) << size << " from " << index;
        EXPECT_EQ(target, std::vector<engine::Disposable>(size)) << "nothing copied";
    }
}

class FakeToggle : public engine::IToggle {
public:
    bool isOn() const override { return _on; }
    void SetIsOn(bool value) override {
        // Setting the value it already has raises no event, so a two-way binding that echoes a
        // change back ends here instead of going round again.
        if (value != _on) {
            _on = value;
            _changed.OnNext(value);
        }
    }
    engine::IObservable<bool>& OnValueChanged() override { return _changed; }

private:
    bool _on = false;
    engine::Subject<bool> _changed;
};

TEST(ReactiveHelpTest, BindToggleTakesThePropertyAtOnceAndKeepsBothEqual) {
    FakeToggle toggle;
    // Starts as true while the toggle starts as false, so the check after binding shows which side
    // gives way.
    engine::ReactiveProperty<bool> property(true);
    engine::Disposable binding = ReactiveHelp::BindToggle(toggle, property);
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(false);
    EXPECT_FALSE(property.Value());
    property.SetValue(true);
    EXPECT_TRUE(toggle.isOn());
    binding.Dispose();
    toggle.SetIsOn(false);
    EXPECT_TRUE(property.Value()) << "a disposed binding no longer writes";
}

}  // namespace
}  // namespace clamber
