/*
 * Drives the asynchronous state machine, alone, with a container and nested inside a hierarchical
 * state, and checks the order in which states leave and enter. The test states append each step to
 * a shared journal, and optional gates hold a step open so that a test can act in the middle of a
 * transition. Without a gate a transition runs to its end inside the call that requests it, so
 * many tests read the journal straight away. Where a gate was used, the test releases it and ticks
 * the scheduler so that waiting tasks can go on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/state_machine/AsyncStateMachine.h"
#include "common/state_machine/DiAsyncStateMachine.h"
#include "common/state_machine/DiHierarchicalStateHandler.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace clamber {
namespace {

using Journal = std::vector<std::string>;

// A state that writes what happens to it and can be held inside any step until released.
class Step : public IAsyncStateHandler {
public:
    Step(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}

    engine::Task<> OnEnterAsync() override { co_await Run("enter", enterGate, failEnter); }
    engine::Task<> OnExitAsync() override { co_await Run("exit", exitGate, false); }
    engine::Task<> OnPostEnterAsync() override {
        co_await Run("post", postGate, false);
        if (afterPost) {
            co_await afterPost();
        }
    }

    std::string parameter;
    bool failEnter = false;
    // An empty gate lets its step run through. A test calls emplace() before the request to hold
    // the step, and SetResult() to let it go on.
    std::optional<engine::TaskCompletionSource<>> enterGate, exitGate, postGate;
    // Awaited inside the post-enter step, so that step is not over until the task returned here
    // is.
    std::function<engine::Task<>()> afterPost;

private:
    // The journal line comes before the wait, so a step held at its gate already shows in the
    // journal. The failure comes after the wait, and being thrown in a coroutine it reaches the
    // test through the task of the transition.
    engine::Task<> Run(const char* what, std::optional<engine::TaskCompletionSource<>>& gate, bool fail) {
        _journal.push_back(_name + "." + what);
        if (gate) {
            co_await gate->Task();
        }
        if (fail) {
            throw engine::GameError(_name + " refused");
        }
    }

    std::string _name;
    Journal& _journal;
};

// Each state is its own type because the machine finds states by type and uses the type's name in
// its messages.
class Menu : public Step {
public:
    explicit Menu(Journal& journal) : Step("Menu", journal) {}
};
class Game : public Step {
public:
    explicit Game(Journal& journal) : Step("Game", journal) {}
};
// Never handed to a machine, so a request for it takes the path of a missing handler.
class Unregistered : public Step {
public:
    explicit Unregistered(Journal& journal) : Step("Unregistered", journal) {}
};

class AsyncStateMachineTest : public ::testing::Test {
protected:
    AsyncStateMachineTest() {
        machine.RegisterState(menu);
        machine.RegisterState(game);
    }

    // Completes what waits for frames, as the engine's frame would.
    void Frame() {
        frame += 1;
        scheduler.Tick(frame, frame);
    }

    // Turns a failed task into its message, relying on Result() to rethrow what the task failed
    // with.
    std::string ErrorOf(engine::Task<>& task) {
        try {
            task.Result();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    engine::Scheduler scheduler;
    double frame = 0;
    // Must stay above the states: they keep a reference to it, and members are destroyed in
    // reverse order, so the journal outlives them.
    Journal journal;
    AsyncStateMachine machine;
    std::shared_ptr<Menu> menu = std::make_shared<Menu>(journal);
    std::shared_ptr<Game> game = std::make_shared<Game>(journal);
};

TEST_F(AsyncStateMachineTest, FirstTransitionEntersWithoutExitAndSetupRunsBeforeTheOldStateLeaves) {
    auto first = machine.GoToStateAsync<Menu>();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(journal, (Journal{"Menu.enter", "Menu.post"}));
    journal.clear();

    // The callback gets the target itself before any step of the transition runs, so a parameter
    // set here is in place by the time the target enters.
    auto second = machine.GoToStateAsync<Game>([&](Game& target) {
        journal.push_back("setup");
        target.parameter = "level 3";
    });
    EXPECT_EQ(journal, (Journal{"setup", "Menu.exit", "Game.enter", "Game.post"}));
    EXPECT_EQ(machine.currentState(), game.get());
    EXPECT_EQ(game->parameter, "level 3");
}

TEST_F(AsyncStateMachineTest, RequestingTheCurrentStateExitsAndEntersItAgain) {
    machine.GoToStateAsync<Menu>().Forget();
    journal.clear();
    machine.GoToStateAsync<Menu>().Forget();
    EXPECT_EQ(journal, (Journal{"Menu.exit", "Menu.enter", "Menu.post"}));
}

TEST_F(AsyncStateMachineTest, RequestsDuringATransitionAreRefused) {
    machine.GoToStateAsync<Menu>().Forget();
    // Holds Game inside its enter step: Menu has already run its exit, but Game is not current
    // yet.
    game->enterGate.emplace();
    auto running = machine.GoToStateAsync<Game>();
    ASSERT_FALSE(running.IsCompleted());

    // Created only once the running transition has started, so that transition's opening log lines
    // can't spoil the emptiness check below.
    engine::LogCapture log;
    auto tried = machine.TryGoToStateAsync<Menu>();
    ASSERT_TRUE(tried.IsCompleted());
    EXPECT_FALSE(tried.Result());
    EXPECT_TRUE(log.lines().empty()) << "a dropped try writes nothing";

    // Unlike the try, which ends with false, this form reports the refusal as a faulted task. The
    // call itself does not throw.
    auto refused = machine.GoToStateAsync<Menu>();
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_EQ(ErrorOf(refused), "Can't go to state Menu because state machine is currently in tranzition to state Menu")
        << "while leaving Menu, Menu is still current";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Go to Menu"));

    game->enterGate->SetResult();
    Frame();
    EXPECT_TRUE(running.IsCompleted());
    EXPECT_FALSE(running.IsFaulted()) << "the refusals didn't disturb the running transition";
    EXPECT_EQ(machine.currentState(), game.get());
}

TEST_F(AsyncStateMachineTest, ARefusalDuringTheFirstTransitionNamesTheStateBeingEntered) {
    // With no current state to name, the refusal names the target. In the test above the same
    // word, Menu, stood for the state being left.
    menu->enterGate.emplace();
    auto first = machine.GoToStateAsync<Menu>();
    auto refused = machine.GoToStateAsync<Game>();
    EXPECT_EQ(ErrorOf(refused),
              "Can't go to state Game because state machine is currently in tranzition to state Menu");
    menu->enterGate->SetResult();
    Frame();
    EXPECT_TRUE(first.IsCompleted());
}

TEST_F(AsyncStateMachineTest, ATransitionFromPostEnterSucceedsAndTheOuterTaskWaitsForIt) {
    // The nested request is accepted because by post-enter Menu is already current and the machine
    // is free again. The same request made from the enter step would fall inside the transition
    // and be refused.
    menu->afterPost = [&]() { return machine.GoToStateAsync<Game>(); };
    game->postGate.emplace();
    auto task = machine.GoToStateAsync<Menu>();
    EXPECT_EQ(machine.currentState(), game.get()) << "the request from post-enter went through";
    EXPECT_FALSE(task.IsCompleted()) << "Menu's post-enter still awaits Game's";
    game->postGate->SetResult();
    Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
}

TEST_F(AsyncStateMachineTest, AFailedTransitionKeepsTheOldStateAndFreesTheMachine) {
    machine.GoToStateAsync<Menu>().Forget();
    // Game throws after Menu has run its exit, yet Menu stays current: the current state changes
    // only when the new one has entered.
    game->failEnter = true;
    auto failed = machine.GoToStateAsync<Game>();
    EXPECT_EQ(ErrorOf(failed), "Game refused");
    EXPECT_EQ(machine.currentState(), menu.get());
    EXPECT_FALSE(machine.inTransition());

    auto missing = machine.GoToStateAsync<Unregistered>();
    EXPECT_EQ(ErrorOf(missing), "Can't find state handler for Unregistered");
    game->failEnter = false;
    auto recovered = machine.TryGoToStateAsync<Game>();
    EXPECT_TRUE(recovered.Result()) << "one failure doesn't block every later request";

    try {
        // The clash is one of type, not of object: this is a new Menu instance. Registration is a
        // plain call, so it throws directly and not through a task.
        machine.RegisterState(std::make_shared<Menu>(journal));
        FAIL();
    } catch (const engine::GameError& error) {
        EXPECT_STREQ(error.what(), "Already contains handler for state Menu");
    }
}

// A state that gets a service from the container when its machine registers it.
struct IClock {
    virtual ~IClock() = default;
};
struct Clock : IClock {};

class Injected : public Step {
public:
    explicit Injected(Journal& journal) : Step("Injected", journal) {}
    // Reached through RegisterState on a container-backed machine, with the argument resolved from
    // the container. A clock that is still null would mean that this call never came.
    void Construct(std::shared_ptr<IClock> clock) { this->clock = std::move(clock); }
    std::shared_ptr<IClock> clock;
};

// A hierarchical state whose inner machine runs Menu then Game.
class Outer : public DiHierarchicalStateHandler {
public:
    // The base is built before inner exists, and a base constructor can't reach the overrides
    // below, so RegisterStates can't run usefully until construction is over. The tests make this
    // state through Create, not with make_shared.
    Outer(engine::IObjectResolver& resolver, Journal& journal)
        : DiHierarchicalStateHandler(resolver), inner(std::make_shared<Menu>(journal)) {}

    std::shared_ptr<Menu> inner;
    int initialEntries = 0;
    int exits = 0;
    // Starts as true so that the false a test reads later can only have been written by
    // GoToInitialStateAsync.
    bool activeDuringInitial = true;
    using DiHierarchicalStateHandler::NowActive;

protected:
    void RegisterStates(IAsyncStateMachine& stateMachine) override { stateMachine.RegisterState(inner); }
    engine::Task<> GoToInitialStateAsync(IAsyncStateMachine& stateMachine) override {
        ++initialEntries;
        activeDuringInitial = NowActive();
        co_await stateMachine.GoToStateAsync<Menu>();
    }
    // Only counts. The inner state's exit seen in the journal comes from the inner machine going
    // back to EmptyState, not from this hook.
    engine::Task<> ExitStateAsync(IAsyncStateMachine&) override {
        ++exits;
        co_return;
    }
};

class DiStateMachineTest : public ::testing::Test {
protected:
    DiStateMachineTest() {
        engine::ContainerBuilder builder;
        builder.Register<Clock>(engine::Lifetime::Singleton).As<IClock>();
        container = builder.Build();
    }
    engine::Scheduler scheduler;
    Journal journal;
    // Kept by the fixture, so it outlives the machines and states that the tests create from it as
    // locals.
    std::unique_ptr<engine::Container> container;
};

TEST_F(DiStateMachineTest, RegisteredStatesReceiveTheirServices) {
    DiAsyncStateMachine machine(*container);
    auto state = std::make_shared<Injected>(journal);
    machine.RegisterState(state);
    EXPECT_NE(state->clock, nullptr);
}

TEST_F(DiStateMachineTest, HierarchicalStateRestartsItsInnerMachineOnEveryEntry) {
    DiAsyncStateMachine machine(*container);
    auto outer = DiHierarchicalStateHandler::Create<Outer>(*container, journal);
    auto other = std::make_shared<Game>(journal);
    machine.RegisterState(outer);
    machine.RegisterState(other);

    machine.GoToStateAsync<Outer>().Forget();
    EXPECT_TRUE(outer->NowActive());
    EXPECT_FALSE(outer->activeDuringInitial) << "active only once the initial state is entered";
    machine.GoToStateAsync<Game>().Forget();
    EXPECT_FALSE(outer->NowActive());
    EXPECT_EQ(outer->exits, 1);
    machine.GoToStateAsync<Outer>().Forget();
    EXPECT_EQ(outer->initialEntries, 2);
    // Outer writes nothing itself. The first Menu.exit is the inner machine being emptied on the
    // way to Game, which is why the second entry starts with Menu.enter and has no exit before it.
    EXPECT_EQ(journal, (Journal{"Menu.enter", "Menu.post", "Menu.exit", "Game.enter", "Game.post", "Game.exit",
                                "Menu.enter", "Menu.post"}))
        << "leaving returns the inner machine to EmptyState through the inner state's exit";
}

// A request to leave while the inner machine is busy (a button pressed while its screen still shows) waits for
// that inner transition, then leaves through EmptyState as always.
TEST_F(DiStateMachineTest, LeavingAHierarchicalStateWhoseInnerMachineIsBusyWaitsForIt) {
    DiAsyncStateMachine machine(*container);
    auto outer = DiHierarchicalStateHandler::Create<Outer>(*container, journal);
    machine.RegisterState(outer);
    machine.RegisterState(std::make_shared<Game>(journal));
    machine.GoToStateAsync<Outer>().Forget();
    // The inner machine is already in Menu, so asking for Menu again starts with its exit, and
    // that exit stops at this gate.
    outer->inner->exitGate.emplace();
    auto innerBusy = outer->InnerStateMachine().GoToStateAsync<Menu>();
    auto leaving = machine.GoToStateAsync<Game>();
    scheduler.Tick(1, 1);
    EXPECT_FALSE(leaving.IsCompleted()) << "still waiting for the inner transition";
    EXPECT_FALSE(outer->NowActive()) << "events stop counting as soon as the leaving starts";

    outer->inner->exitGate->SetResult();
    // Leaving runs Menu's exit a second time, on the way to EmptyState, and with the gate gone
    // that one passes straight through. SetResult has to come first, as the reset destroys the
    // source the held exit was waiting on.
    outer->inner->exitGate.reset();
    EXPECT_TRUE(innerBusy.IsCompleted());
    scheduler.Tick(2, 2);
    ASSERT_TRUE(leaving.IsCompleted());
    leaving.Result();
    EXPECT_EQ(outer->exits, 1);
    // The first Menu.exit and the enter and post after it belong to the busy inner transition,
    // which is allowed to finish. The second Menu.exit is the return to EmptyState, and only then
    // does Game enter.
    EXPECT_EQ(journal, (Journal{"Menu.enter", "Menu.post", "Menu.exit", "Menu.enter", "Menu.post", "Menu.exit",
                                "Game.enter", "Game.post"}));
}

}  // namespace
}  // namespace clamber
