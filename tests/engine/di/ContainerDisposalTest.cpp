/*
 * Checks which objects a container disposes, in what order, and what happens when one of them
 * throws. Ownership is tested with a counter that outlives the object it counts for. Order is
 * tested with a chain of services, Popup to Screen to Progress to Storage, in which each holds the
 * next and logs its own disposal. The tests spread that chain over nested scopes, end one scope,
 * and read the shared log.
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
#include "engine/di/IDisposableService.h"

namespace engine {
namespace {

using test::EventLog;
using Events = std::vector<std::string>;

class Tracked : public IDisposableService {
public:
    void Dispose() override { ++*disposals; }
    // Shared with the test, so the count can still be read after the object itself is deleted.
    std::shared_ptr<int> disposals = std::make_shared<int>(0);
};

// One way of registering Tracked, and whether the container must dispose the result. The component
// argument matters to the last case only.
struct OwnershipCase {
    const char* name;
    std::function<void(ContainerBuilder&, Tracked& component)> registration;
    bool disposedWithTheContainer;
};

TEST(ContainerDisposal, TheContainerDisposesExactlyTheObjectsItBuiltAndKeeps) {
    const OwnershipCase cases[] = {
        {"singleton", [](ContainerBuilder& b, Tracked&) { b.Register<Tracked>(Lifetime::Singleton); }, true},
        {"scoped", [](ContainerBuilder& b, Tracked&) { b.Register<Tracked>(Lifetime::Scoped); }, true},
        {"transient", [](ContainerBuilder& b, Tracked&) { b.Register<Tracked>(Lifetime::Transient); }, false},
        {"kept factory result",
         [](ContainerBuilder& b, Tracked&) {
             b.RegisterFactory<Tracked>([](IObjectResolver&) { return std::make_shared<Tracked>(); },
                                        Lifetime::Singleton);
         },
         true},
        {"factory result per resolution",
         [](ContainerBuilder& b, Tracked&) {
             b.RegisterFactory<Tracked>([](IObjectResolver&) { return std::make_shared<Tracked>(); });
         },
         false},
        {"instance", [](ContainerBuilder& b, Tracked&) { b.RegisterInstance(std::make_shared<Tracked>()); }, false},
        {"component", [](ContainerBuilder& b, Tracked& component) { b.RegisterComponent(&component); }, false},
    };
    for (const OwnershipCase& c : cases) {
        Tracked component;  // a stack object: ASan reports it if the container ever deletes it
        ContainerBuilder builder;
        c.registration(builder, component);
        auto container = builder.Build();
        // Copies only the counter and drops the object at the end of the statement. A transient is
        // therefore deleted here, with its count still 0, while a kept object lives on in the
        // container.
        std::shared_ptr<int> disposals = container->Resolve<Tracked>()->disposals;

        container.reset();
        EXPECT_EQ(*disposals, c.disposedWithTheContainer ? 1 : 0) << c.name;
    }
}

// Writes its disposal into the shared log; each subclass needs the one before it.
class Disposer : public IDisposableService {
public:
    explicit Disposer(std::string name) : _name(std::move(name)) {}
    void Dispose() override {
        // Logged before the throw, so a failing object still shows up in the order of events.
        // Construct must have set the log by now.
        _log->Add("dispose " + _name);
        if (failure) {
            throw std::runtime_error("still busy");
        }
    }

    bool failure = false;

protected:
    std::shared_ptr<EventLog> _log;
    // Only keeps the needed object alive. It is never read, so void is enough: a shared_ptr
    // remembers how to delete what it was created with.
    std::shared_ptr<void> _dependency;

private:
    std::string _name;
};

class Storage : public Disposer {
public:
    Storage() : Disposer("Storage") {}
    void Construct(std::shared_ptr<EventLog> log) { _log = std::move(log); }
};
class Progress : public Disposer {
public:
    Progress() : Disposer("Progress") {}
    void Construct(std::shared_ptr<EventLog> log, std::shared_ptr<Storage> storage) {
        _log = std::move(log);
        _dependency = std::move(storage);
    }
};
class Screen : public Disposer {
public:
    Screen() : Disposer("Screen") {}
    void Construct(std::shared_ptr<EventLog> log, std::shared_ptr<Progress> progress) {
        _log = std::move(log);
        _dependency = std::move(progress);
    }
};
class Popup : public Disposer {
public:
    Popup() : Disposer("Popup") {}
    void Construct(std::shared_ptr<EventLog> log, std::shared_ptr<Screen> screen) {
        _log = std::move(log);
        _dependency = std::move(screen);
    }
};

// Progress is registered before the Storage it needs, so registration order and creation order
// differ and a test can tell which one disposal follows.
ContainerBuilder& RegisterLevels(ContainerBuilder& builder, const std::shared_ptr<EventLog>& log) {
    builder.RegisterInstance(log);
    builder.Register<Progress>(Lifetime::Singleton);
    builder.Register<Storage>(Lifetime::Singleton);
    return builder;
}

TEST(ContainerDisposal, ChildrenGoFirstThenObjectsInReverseCreationOrder) {
    auto log = std::make_shared<EventLog>();
    ContainerBuilder builder;
    auto root = RegisterLevels(builder, log).Build();
    auto child = root->CreateScope([](ContainerBuilder& b) { b.Register<Screen>(Lifetime::Singleton); });
    auto grandchild = child->CreateScope([](ContainerBuilder& b) { b.Register<Popup>(Lifetime::Scoped); });
    // Creates the whole chain, Storage first and Popup last. The grandchild keeps Popup, the child
    // keeps Screen, and the root keeps Progress and Storage.
    grandchild->Resolve<Popup>();
    // Progress already exists, so asking again must not change its place in the order.
    root->Resolve<Progress>();

    root->Dispose();
    EXPECT_EQ(log->events, (Events{"dispose Popup", "dispose Screen", "dispose Progress", "dispose Storage"}))
        << "the grandchild's object first, then the child's, then the root's newest first";
    EXPECT_TRUE(grandchild->disposed());
    // The child object is still held here, so its link to the root has to be cut.
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_THROW(grandchild->Resolve<Storage>(), GameError);

    root->Dispose();
    EXPECT_EQ(log->events.size(), 4u) << "disposing twice disposes nothing twice";
}

TEST(ContainerDisposal, AScopedObjectBuiltForAChildDiesWithTheChildOnly) {
    auto log = std::make_shared<EventLog>();
    ContainerBuilder builder;
    RegisterLevels(builder, log).Register<Screen>(Lifetime::Scoped);
    auto root = builder.Build();
    auto child = root->CreateScope();
    // The returned shared_ptr is a temporary, which leaves the child as the sole keeper of its
    // Screen.
    std::weak_ptr<Screen> childScreen = child->Resolve<Screen>();
    // Gives the root a Screen of its own, whose disposal would add a second entry if the child's
    // end reached it.
    root->Resolve<Screen>();

    child.reset();
    EXPECT_EQ(log->events, (Events{"dispose Screen"})) << "the child's Screen only";
    EXPECT_TRUE(childScreen.expired()) << "a disposed container releases what it kept";
}

TEST(ContainerDisposal, AFailingDisposeIsLoggedAndTheOthersAreStillDisposed) {
    auto log = std::make_shared<EventLog>();
    ContainerBuilder builder;
    auto container = RegisterLevels(builder, log).Build();
    // Progress is disposed before Storage, so its exception comes while Storage is still waiting
    // for its turn.
    container->Resolve<Progress>()->failure = true;
    LogCapture capture;

    container.reset();
    EXPECT_EQ(log->events, (Events{"dispose Progress", "dispose Storage"}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Dispose of Progress failed: still busy"));
}

}  // namespace
}  // namespace engine
