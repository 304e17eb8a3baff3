/*
 * Checks what a container hands out: which object, from which scope, and which error when it
 * can't. Small greeters and counters stand for services, and tests tell them apart by pointer or
 * by greeting. Parent and child scopes are built side by side to show where a lookup goes and who
 * keeps the result. The error tests run an action through ErrorOf and compare the whole message,
 * often on one container several times over, so that state left behind by a failure would show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameError.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"

namespace engine {
namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int Count() = 0;
};

// Two interfaces, so resolving either one needs its own pointer adjustment.
class Greeter : public IGreeter, public ICounter {
public:
    std::string Greet() const override { return "hello"; }
    int Count() override { return ++_count; }

private:
    int _count = 0;
};

class FrenchGreeter : public IGreeter {
public:
    std::string Greet() const override { return "bonjour"; }
};

// What a lifetime promises. The first flag says whether two resolutions from one container give
// the same object, the second whether a child gets the object its parent already has.
struct LifetimeCase {
    const char* name;
    Lifetime lifetime;
    bool sameWithinScope;
    bool childSharesParents;
};

class LifetimeTest : public ::testing::TestWithParam<LifetimeCase> {};

TEST_P(LifetimeTest, InstancesAreSharedAsTheLifetimeSays) {
    const LifetimeCase& c = GetParam();
    ContainerBuilder builder;
    builder.Register<Greeter>(c.lifetime).As<IGreeter>();
    auto root = builder.Build();
    auto child = root->CreateScope();

    // All four pointers stay alive until the comparisons; otherwise a freed transient's address
    // could be reused and look like sharing.
    auto first = root->Resolve<IGreeter>();
    auto second = root->Resolve<IGreeter>();
    auto fromChild = child->Resolve<IGreeter>();
    auto againFromChild = child->Resolve<IGreeter>();

    EXPECT_EQ(first == second, c.sameWithinScope);
    EXPECT_EQ(first == fromChild, c.childSharesParents);
    // Scoped is the case that separates the flags: the child's two pointers are equal to each
    // other, yet differ from the root's.
    EXPECT_EQ(fromChild == againFromChild, c.sameWithinScope);
}

// The name becomes part of the test's name, so it must be unique and made of characters GoogleTest
// accepts there.
INSTANTIATE_TEST_SUITE_P(Lifetimes, LifetimeTest,
                         ::testing::Values(LifetimeCase{"Singleton", Lifetime::Singleton, true, true},
                                           LifetimeCase{"Scoped", Lifetime::Scoped, true, false},
                                           LifetimeCase{"Transient", Lifetime::Transient, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reports the greeting of whatever IGreeter the scope that built it resolved.
class Announcer {
public:
    void Construct(std::shared_ptr<IGreeter> greeter) { _greeter = std::move(greeter); }
    std::string Announce() const { return _greeter->Greet(); }

private:
    std::shared_ptr<IGreeter> _greeter;
};

// Runs the same pair of registrations twice, with Announcer first a singleton and then scoped. In
// both halves the child shadows IGreeter, so the greeting tells which scope supplied the
// dependency.
TEST(ContainerScopes, AnObjectGetsItsDependenciesFromTheScopeThatKeepsIt) {
    ContainerBuilder singletons;
    singletons.Register<Greeter>(Lifetime::Singleton).As<IGreeter>();
    singletons.Register<Announcer>(Lifetime::Singleton);
    auto singletonRoot = singletons.Build();
    auto singletonChild = singletonRoot->CreateScope(
        [](ContainerBuilder& child) { child.Register<FrenchGreeter>(Lifetime::Singleton).As<IGreeter>(); });
    // The request comes through the child, but the root keeps the singleton and so builds it with
    // its own Greeter.
    EXPECT_EQ(singletonChild->Resolve<Announcer>()->Announce(), "hello")
        << "a root singleton must not see a child's registrations";
    EXPECT_EQ(singletonChild->Resolve<IGreeter>()->Greet(), "bonjour") << "the child's registration shadows";

    ContainerBuilder scoped;
    scoped.Register<Greeter>(Lifetime::Singleton).As<IGreeter>();
    scoped.Register<Announcer>(Lifetime::Scoped);
    auto scopedRoot = scoped.Build();
    auto scopedChild = scopedRoot->CreateScope(
        [](ContainerBuilder& child) { child.Register<FrenchGreeter>(Lifetime::Singleton).As<IGreeter>(); });
    EXPECT_EQ(scopedChild->Resolve<Announcer>()->Announce(), "bonjour")
        << "a scoped object built for the child resolves from the child";
    // The root gets a second Announcer, unaffected by the one just built for the child.
    EXPECT_EQ(scopedRoot->Resolve<Announcer>()->Announce(), "hello");
}

TEST(ContainerScopes, AGrandchildResolvesThroughEveryAncestor) {
    ContainerBuilder builder;
    builder.Register<Greeter>(Lifetime::Singleton).As<IGreeter>();
    auto root = builder.Build();
    // Announcer is registered one level below the greeter it needs, so building it has to look
    // upwards, while the grandchild has to look upwards for Announcer itself.
    auto child = root->CreateScope([](ContainerBuilder& b) { b.Register<Announcer>(Lifetime::Singleton); });
    auto grandchild = child->CreateScope();

    EXPECT_EQ(grandchild->Resolve<IGreeter>(), root->Resolve<IGreeter>());
    EXPECT_EQ(grandchild->Resolve<Announcer>(), child->Resolve<Announcer>());
    EXPECT_EQ(grandchild->parent(), child.get());
}

TEST(ContainerKeys, ARegistrationAnswersForExactlyTheTypesItNames) {
    ContainerBuilder builder;
    builder.Register<Greeter>(Lifetime::Singleton).As<IGreeter, ICounter>();
    builder.Register<FrenchGreeter>(Lifetime::Singleton);
    auto container = builder.Build();

    auto greeter = container->Resolve<IGreeter>();
    auto counter = container->Resolve<ICounter>();
    EXPECT_EQ(greeter->Greet(), "hello");
    EXPECT_EQ(counter->Count(), 1);
    // The two interface pointers have unrelated types and point at different parts of a Greeter.
    // Casting to void* gives the address of the complete object, which can be compared.
    EXPECT_EQ(dynamic_cast<void*>(greeter.get()), dynamic_cast<void*>(counter.get())) << "one object for both";
    EXPECT_EQ(container->TryResolve<Greeter>(), nullptr) << "As replaces the implicit own type";
    EXPECT_NE(container->TryResolve<FrenchGreeter>(), nullptr) << "without As a registration answers for itself";
    EXPECT_EQ(container->TryResolve<IGreeter>()->Greet(), "hello");
}

TEST(ContainerKeys, AsSelfAddsTheOwnTypeBesideTheInterfaces) {
    ContainerBuilder builder;
    builder.Register<Greeter>(Lifetime::Singleton).As<ICounter>().AsSelf();
    auto container = builder.Build();

    // The container holds one Greeter under two keys; the cast goes from the interface back to the
    // full type so that both pointers can be compared.
    EXPECT_EQ(container->Resolve<Greeter>().get(), dynamic_cast<Greeter*>(container->Resolve<ICounter>().get()));
    // IGreeter is a base of Greeter too, but it was not named, and a base class alone makes no
    // key.
    EXPECT_EQ(container->TryResolve<IGreeter>(), nullptr);
}

TEST(ContainerRegistrations, InstancesFactoriesAndComponentsResolveToWhatTheyWereGiven) {
    auto instance = std::make_shared<Greeter>();
    // Lives on the stack and is not owned by the container. It is declared first, so it is
    // destroyed after the container that points to it.
    FrenchGreeter component;
    int factoryCalls = 0;
    ContainerBuilder builder;
    builder.RegisterInstance(instance).As<ICounter>();
    builder.RegisterComponent(&component);
    builder.RegisterFactory<Announcer>([&](IObjectResolver&) {
        ++factoryCalls;
        return std::make_shared<Announcer>();
    });
    // IGreeter has no other registration here, so the result must be the component, reached
    // through the resolver and seen as its base.
    builder.RegisterFactory<IGreeter>(
        [](IObjectResolver& resolver) -> std::shared_ptr<IGreeter> { return resolver.Resolve<FrenchGreeter>(); },
        Lifetime::Singleton);
    auto container = builder.Build();

    EXPECT_EQ(container->Resolve<ICounter>().get(), instance.get());
    EXPECT_EQ(container->Resolve<FrenchGreeter>().get(), &component);
    EXPECT_EQ(container->Resolve<IGreeter>().get(), &component) << "a factory resolves through its resolver";
    // Both temporaries live until the comparison is done, so the two objects exist at once and
    // can't share an address.
    EXPECT_NE(container->Resolve<Announcer>(), container->Resolve<Announcer>());
    EXPECT_EQ(factoryCalls, 2) << "a factory runs on every resolution by default";
}

TEST(ContainerRegistrations, AFactoryWithALifetimeRunsOncePerKeepingScope) {
    int calls = 0;
    ContainerBuilder builder;
    builder.RegisterFactory<Greeter>(
        [&](IObjectResolver&) {
            ++calls;
            return std::make_shared<Greeter>();
        },
        Lifetime::Scoped);
    auto root = builder.Build();
    auto child = root->CreateScope();

    // Four resolutions follow, two from the root and two scopes in all, so the factory runs once
    // for the root and once for the child.
    EXPECT_EQ(root->Resolve<Greeter>(), root->Resolve<Greeter>());
    EXPECT_NE(child->Resolve<Greeter>(), root->Resolve<Greeter>());
    EXPECT_EQ(calls, 2);
}

TEST(ContainerRegistrations, TryResolveIsNullOnlyWhenNothingIsRegistered) {
    ContainerBuilder builder;
    // The registration exists but yields nothing. Returning null for it would make it look the
    // same as a type that was never registered.
    builder.RegisterFactory<IGreeter>([](IObjectResolver&) -> std::shared_ptr<IGreeter> { return nullptr; });
    auto container = builder.Build();

    EXPECT_EQ(container->TryResolve<ICounter>(), nullptr);
    EXPECT_THROW(container->TryResolve<IGreeter>(), GameError) << "a failing registration is not a missing one";
}

// Needs a counter that nobody registers.
class CountingGreeter {
public:
    void Construct(std::shared_ptr<ICounter> counter) { _counter = std::move(counter); }

private:
    std::shared_ptr<ICounter> _counter;
};

// Needs the greeter above, so that a failure two levels down is reported with its own builder.
class Host {
public:
    void Construct(std::shared_ptr<CountingGreeter> greeter) { _greeter = std::move(greeter); }

private:
    std::shared_ptr<CountingGreeter> _greeter;
};

// Runs the action and returns the text of its GameError, or a fixed text if nothing was thrown, so
// a test that expected an error fails with a readable difference. Other exception types pass
// through.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const GameError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(ContainerErrors, AMissingRegistrationNamesTheWantedTypeAndTheTypeBeingBuilt) {
    ContainerBuilder builder;
    builder.Register<CountingGreeter>(Lifetime::Singleton);
    builder.Register<Host>(Lifetime::Transient);
    builder.Register<Greeter>(Lifetime::Singleton).As<IGreeter>();
    auto container = builder.Build();

    // Asked for directly, so no type is being built and the message carries no addition.
    EXPECT_EQ(ErrorOf([&] { container->Resolve<ICounter>(); }), "No registration for ICounter");
    EXPECT_EQ(ErrorOf([&] { container->Resolve<CountingGreeter>(); }),
              "No registration for ICounter (while building CountingGreeter)");
    // Host needs CountingGreeter, which needs ICounter. The message names CountingGreeter, the
    // innermost type being built, and not Host, where the request began.
    EXPECT_EQ(ErrorOf([&] { container->Resolve<Host>(); }),
              "No registration for ICounter (while building CountingGreeter)");
    EXPECT_EQ(ErrorOf([&] { container->Resolve<ICounter>(); }), "No registration for ICounter")
        << "a failed build must leave no type behind as the one being built";
    EXPECT_EQ(container->Resolve<IGreeter>()->Greet(), "hello") << "the container stays usable after an error";
}

// Chicken and Egg refer to each other, so one must be declared ahead. A shared_ptr parameter or
// member can name a type that is still incomplete.
class Egg;
class Chicken {
public:
    void Construct(std::shared_ptr<Egg> egg) { _egg = std::move(egg); }

private:
    std::shared_ptr<Egg> _egg;
};
class Egg {
public:
    void Construct(std::shared_ptr<Chicken> chicken) { _chicken = std::move(chicken); }

private:
    std::shared_ptr<Chicken> _chicken;
};
// The shortest cycle: a type that needs itself.
class Narcissus {
public:
    void Construct(std::shared_ptr<Narcissus> self) { _self = std::move(self); }

private:
    std::shared_ptr<Narcissus> _self;
};

struct CycleCase {
    const char* name;
    Lifetime lifetime;
};

class CycleTest : public ::testing::TestWithParam<CycleCase> {};

// Runs for each lifetime, because a cycle has to be noticed whether or not the finished object
// would have been kept.
TEST_P(CycleTest, ACycleIsReportedWithItsChain) {
    ContainerBuilder builder;
    builder.Register<Chicken>(GetParam().lifetime);
    builder.Register<Egg>(GetParam().lifetime);
    builder.Register<Narcissus>(GetParam().lifetime);
    // Build succeeds with the cycles in place; they surface when one of the types is resolved.
    auto container = builder.Build();

    // The chain starts at the type asked for and ends where it repeats. All three requests use one
    // container, so names left over from an earlier failure would appear in a later chain.
    EXPECT_EQ(ErrorOf([&] { container->Resolve<Chicken>(); }), "Circular dependency: Chicken -> Egg -> Chicken");
    EXPECT_EQ(ErrorOf([&] { container->Resolve<Egg>(); }), "Circular dependency: Egg -> Chicken -> Egg");
    EXPECT_EQ(ErrorOf([&] { container->Resolve<Narcissus>(); }), "Circular dependency: Narcissus -> Narcissus");
}

INSTANTIATE_TEST_SUITE_P(Lifetimes, CycleTest,
                         ::testing::Values(CycleCase{"Singleton", Lifetime::Singleton},
                                           CycleCase{"Scoped", Lifetime::Scoped},
                                           CycleCase{"Transient", Lifetime::Transient}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ContainerErrors, ACycleThroughAParentScopeIsFoundToo) {
    ContainerBuilder builder;
    builder.Register<Chicken>(Lifetime::Scoped);
    auto root = builder.Build();
    // Only the child knows Egg. Chicken's registration is in the root, but as a scoped object it
    // is built for the child and looks for Egg there, which closes the cycle across both scopes.
    auto child = root->CreateScope([](ContainerBuilder& b) { b.Register<Egg>(Lifetime::Scoped); });

    EXPECT_EQ(ErrorOf([&] { child->Resolve<Egg>(); }), "Circular dependency: Egg -> Chicken -> Egg");
}

TEST(ContainerErrors, RegistrationMistakesFailWithClearMessages) {
    // An action does everything up to the mistake by itself, so the cases share no container and
    // can stand in any order.
    struct Case {
        const char* name;
        std::function<void()> action;
        std::string message;
    };
    const Case cases[] = {
        {"one type twice in one scope",
         [] {
             // The implementations differ; the clash is over the interface both answer for. The
             // message lists them in the order they were registered.
             ContainerBuilder builder;
             builder.Register<Greeter>(Lifetime::Singleton).As<IGreeter>();
             builder.Register<FrenchGreeter>(Lifetime::Singleton).As<IGreeter>();
             builder.Build();
         },
         "IGreeter is registered twice in one scope (by Greeter and FrenchGreeter)"},
        {"null instance", [] { ContainerBuilder().RegisterInstance(std::shared_ptr<Greeter>()); },
         "RegisterInstance got no Greeter"},
        {"null component", [] { ContainerBuilder().RegisterComponent<Greeter>(nullptr); },
         "RegisterComponent got no Greeter"},
        {"empty factory", [] { ContainerBuilder().RegisterFactory<Greeter>(nullptr); },
         "RegisterFactory got no function for Greeter"},
        {"factory returning null",
         [] {
             ContainerBuilder builder;
             builder.RegisterFactory<Greeter>([](IObjectResolver&) { return std::shared_ptr<Greeter>(); });
             // The container is a temporary that lives to the end of this statement, so it is
             // still there while Resolve runs.
             builder.Build()->Resolve<Greeter>();
         },
         "Factory of Greeter returned null"},
        {"builder built twice",
         [] {
             ContainerBuilder builder;
             builder.Build();
             builder.Build();
         },
         "This ContainerBuilder was already built"},
        {"resolve after dispose",
         [] {
             ContainerBuilder builder;
             builder.Register<Greeter>(Lifetime::Singleton);
             auto container = builder.Build();
             container->Dispose();
             container->Resolve<Greeter>();
         },
         "Can't resolve Greeter from a disposed container"},
        {"scope of a disposed container",
         [] {
             auto container = ContainerBuilder().Build();
             container->Dispose();
             container->CreateScope();
         },
         "Can't create a scope of a disposed container"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.action), c.message) << c.name;
    }
}

}  // namespace
}  // namespace engine
