/*
 * Checks the life of entry points: objects a container creates by itself when it is built, then
 * starts, ticks and disposes. Recorders log each of these steps under a number, and the tests
 * compare the log with the expected sequence. Asynchronous starts go on through a Scheduler that
 * the fixture moves forward by hand, while ticks come from a ContainerTicker whose OnUpdate stands
 * for one frame. Several tests change containers in the middle of an update, or end the containers
 * and the ticker in an unusual order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "EventLog.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerTicker.h"
#include "engine/di/IAsyncStartable.h"
#include "engine/di/IDisposableService.h"
#include "engine/di/IStartable.h"
#include "engine/di/ITickable.h"
#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {

using test::EventLog;
using Events = std::vector<std::string>;

// An entry point that writes its creation, start and ticks under its name.
template <int Id>
class Recorder : public IStartable, public ITickable, public IDisposableService {
public:
    void Construct(std::shared_ptr<EventLog> log) {
        _log = std::move(log);
        _log->Add("create " + Name());
    }
    void Start() override { _log->Add("start " + Name()); }
    void Tick() override {
        _log->Add("tick " + Name());
        // The hook runs after the tick is logged, so the entry is there even when the hook throws
        // or destroys the container.
        if (onTick) {
            onTick();
        }
    }
    void Dispose() override { _log->Add("dispose " + Name()); }
    // Each Id makes a type of its own, so several recorders can be registered in one scope.
    // Recorder<3> logs as R3.
    static std::string Name() { return "R" + std::to_string(Id); }

    std::function<void()> onTick;

private:
    std::shared_ptr<EventLog> _log;
};

class ITimer {
public:
    virtual ~ITimer() = default;
};

// Ticked only, like a service that counts play time.
class PlayTimer : public ITimer, public ITickable {
public:
    void Tick() override { ++ticks; }
    int ticks = 0;
};

TEST(EntryPoints, BuildCallbacksRunFirstThenEntryPointsAreCreatedThenStartedInRegistrationOrder) {
    auto log = std::make_shared<EventLog>();
    ContainerBuilder builder;
    builder.RegisterInstance(log);
    builder.RegisterEntryPoint<Recorder<1>>();
    // Registered between the two entry points on purpose: the expected log has both callbacks
    // ahead of either creation.
    builder.RegisterBuildCallback([](Container& built) { built.Resolve<EventLog>()->Add("callback 1"); });
    builder.RegisterEntryPoint<Recorder<2>>();
    builder.RegisterBuildCallback([](Container& built) { built.Resolve<EventLog>()->Add("callback 2"); });
    auto container = builder.Build();

    EXPECT_EQ(log->events, (Events{"callback 1", "callback 2", "create R1", "create R2", "start R1", "start R2"}));
}

TEST(EntryPoints, AnEntryPointIsTheSingletonItsInterfacesResolveTo) {
    ContainerTicker ticker;
    ContainerBuilder builder;
    // As names only ITimer, yet the object must still be ticked: being ITickable counts without
    // being listed.
    builder.RegisterEntryPoint<PlayTimer>().As<ITimer>();
    auto container = builder.Build();

    ticker.OnUpdate();
    // ITimer has no tick count, so the test casts back to the concrete type.
    auto timer = std::dynamic_pointer_cast<PlayTimer>(container->Resolve<ITimer>());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->ticks, 1) << "the resolved object is the ticked one";
}

TEST(EntryPoints, AFailingStartFailsTheBuildAndDisposesWhatWasCreated) {
    class Failing : public IStartable {
    public:
        void Start() override { throw GameError("no network"); }
    };
    auto log = std::make_shared<EventLog>();
    ContainerBuilder builder;
    builder.RegisterInstance(log);
    builder.RegisterEntryPoint<Recorder<1>>();
    builder.RegisterEntryPoint<Failing>();

    EXPECT_THROW(builder.Build(), GameError);
    // R1 was already started when the second Start threw, so it must be disposed although the
    // caller never receives a container.
    EXPECT_EQ(log->events, (Events{"create R1", "start R1", "dispose R1"}));
}

// Loads over a frame; `useToken` says whether it lets the container's disposal end its wait.
template <bool UseToken>
class Loader : public IAsyncStartable {
public:
    void Construct(std::shared_ptr<EventLog> log) { _log = std::move(log); }
    Task<> StartAsync(CancellationToken cancellation) override {
        _log->Add("load begins");
        // Named: g++ 12 destroys a ?: temporary inside a co_await expression twice.
        CancellationToken token = UseToken ? cancellation : CancellationToken::None();
        // With the container's token, disposal during this wait ends the coroutine here and the
        // next line isn't reached. Without it the wait runs its course, and the code below uses
        // _log after the container is gone.
        co_await NextFrame(token);
        // The parameter was taken by value and lives in the coroutine's frame, so it can be read
        // after the container has ended.
        _log->Add(cancellation.IsCancellationRequested() ? "load ends after disposal" : "load ends");
    }

private:
    std::shared_ptr<EventLog> _log;
};

// Fails before any task exists.
class FailingLoader : public IAsyncStartable {
public:
    // Has no co_ keyword and so is no coroutine: the exception leaves the call itself, and there
    // is no task to carry it.
    Task<> StartAsync(CancellationToken) override { throw GameError("no catalogue"); }
};

// Fails inside its coroutine, before the first wait.
class FailingCoroutineLoader : public IAsyncStartable {
public:
    Task<> StartAsync(CancellationToken) override {
        throw GameError("no levels");
        // Never reached, but it makes the function a coroutine. Without it the throw would leave
        // the call directly, as in FailingLoader.
        co_return;
    }
};

class AsyncEntryPointTest : public ::testing::Test {
protected:
    template <class... EntryPoints>
    std::unique_ptr<Container> Build() {
        ContainerBuilder builder;
        builder.RegisterInstance(log);
        (builder.RegisterEntryPoint<EntryPoints>(), ...);
        return builder.Build();
    }
    // Moves the clock on by a sixtieth of a second and lets the scheduler resume what is due. In
    // the test bodies this name hides the NextFrame that Loader awaits.
    void NextFrame() {
        seconds += 1.0 / 60.0;
        scheduler.Tick(seconds, seconds);
    }

    Scheduler scheduler;  // outlives the containers, like the engine's
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    double seconds = 0;
};

TEST_F(AsyncEntryPointTest, AnAsyncStartRunsToItsFirstWaitDuringTheBuildAndGoesOnLater) {
    auto container = Build<Loader<true>, Recorder<1>>();
    // R1 starts while the loader is still waiting, so the build doesn't hold back later entry
    // points for an unfinished start.
    EXPECT_EQ(log->events, (Events{"create R1", "load begins", "start R1"}));

    NextFrame();
    EXPECT_EQ(log->events.back(), "load ends");
}

TEST_F(AsyncEntryPointTest, DisposalCancelsTheStartAndOneIgnoringTheTokenStillRunsSafely) {
    LogCapture capture;
    auto listening = Build<Loader<true>>();
    auto deaf = Build<Loader<false>>();

    listening.reset();
    deaf.reset();
    // Both containers are gone by now; a single frame is enough to end the remaining wait.
    NextFrame();
    EXPECT_EQ(log->events, (Events{"load begins", "load begins", "load ends after disposal"}))
        << "the cancelled start ends silently; the other resumes with its object kept alive";
    EXPECT_TRUE(capture.lines().empty()) << "a cancellation is no error";
    // Neither start may leave a wait behind in the scheduler.
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(AsyncEntryPointTest, AFailingAsyncStartIsLoggedAndDoesNotFailTheBuild) {
    LogCapture capture;
    // One loader throws from the call, the other from inside its task. Both must be logged, and
    // the recorder after them must still start.
    auto container = Build<FailingLoader, FailingCoroutineLoader, Recorder<1>>();

    EXPECT_EQ(log->events, (Events{"create R1", "start R1"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "StartAsync of FailingLoader failed: no catalogue"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "no levels"));
}

class TickerTest : public ::testing::Test {
protected:
    std::unique_ptr<Container> BuildRoot() {
        ContainerBuilder builder;
        builder.RegisterInstance(log);
        builder.RegisterEntryPoint<Recorder<1>>();
        builder.RegisterEntryPoint<Recorder<2>>();
        return builder.Build();
    }
    // Registers no log: Recorder<3> gets the root's through the parent scope.
    static void AddChildEntryPoints(ContainerBuilder& builder) { builder.RegisterEntryPoint<Recorder<3>>(); }
    void Tick() {
        // Drops creation, start and earlier ticks, so the log holds the events of one update.
        log->events.clear();
        ticker.OnUpdate();
    }

    ContainerTicker ticker;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
};

TEST_F(TickerTest, EveryLiveContainerTicksInBuildOrderUntilItIsDisposed) {
    auto root = BuildRoot();
    auto child = root->CreateScope(AddChildEntryPoints);

    Tick();
    EXPECT_EQ(log->events, (Events{"tick R1", "tick R2", "tick R3"}));

    child->Dispose();
    Tick();
    EXPECT_EQ(log->events, (Events{"tick R1", "tick R2"}));

    root.reset();
    Tick();
    EXPECT_TRUE(log->events.empty());
}

TEST_F(TickerTest, AContainerDestroyedByItsOwnTickablesStopsTickingAtOnce) {
    auto root = BuildRoot();
    std::unique_ptr<Container> child = root->CreateScope(AddChildEntryPoints);
    // Destroys the container while R1's own Tick is still running on the stack.
    root->Resolve<Recorder<1>>()->onTick = [&] { root.reset(); };

    Tick();
    EXPECT_EQ(log->events, (Events{"tick R1", "dispose R3", "dispose R2", "dispose R1"}))
        << "neither the rest of its tickables nor its child's may tick";
    // The test still holds the child object, so it can be asked; its parent's end disposed it
    // without deleting it.
    EXPECT_TRUE(child->disposed());
}

TEST_F(TickerTest, AContainerBuiltDuringAnUpdateFirstTicksOnTheNextOne) {
    auto root = BuildRoot();
    std::unique_ptr<Container> child;
    root->Resolve<Recorder<2>>()->onTick = [&] {
        // Builds the child once; without the check the second update would replace it with a new
        // one.
        if (!child) {
            child = root->CreateScope(AddChildEntryPoints);
        }
    };

    Tick();
    // R3 is created and started inside R2's tick, but has no tick of its own in this update.
    EXPECT_EQ(log->events, (Events{"tick R1", "tick R2", "create R3", "start R3"}));
    Tick();
    EXPECT_EQ(log->events, (Events{"tick R1", "tick R2", "tick R3"}));
}

TEST_F(TickerTest, AFailingTickIsLoggedAndTheOthersStillTick) {
    auto root = BuildRoot();
    root->Resolve<Recorder<1>>()->onTick = [] { throw std::runtime_error("tick failed"); };
    LogCapture capture;

    Tick();
    EXPECT_EQ(log->events, (Events{"tick R1", "tick R2"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "tick failed"));
}

TEST(ContainerTickerLifetime, OnlyOneTickerExistsAtATimeAndContainersMayOutliveIt) {
    auto log = std::make_shared<EventLog>();
    std::unique_ptr<Container> container;
    {
        ContainerTicker ticker;
        // The first ticker is still alive here. Once it is gone, a new one may be created, as
        // happens below.
        EXPECT_THROW(ContainerTicker{}, GameError);
        ContainerBuilder builder;
        builder.RegisterInstance(log);
        builder.RegisterEntryPoint<Recorder<1>>();
        container = builder.Build();
    }
    container.reset();  // must not reach back into the ticker that is gone

    ContainerTicker next;
    next.OnUpdate();
    // No tick appears: the container was disposed before the new ticker's first update.
    EXPECT_EQ(log->events, (Events{"create R1", "start R1", "dispose R1"}));
}

}  // namespace
}  // namespace engine
