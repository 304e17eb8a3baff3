/*
 * Checks that a container calls an object's Construct method with arguments it works out from the
 * parameter list. The services write their names into a shared EventLog as they are constructed,
 * which turns the order of resolution into something a test can compare. A helper registers the
 * log, the wallet and the settings; a test adds what else it needs, builds, and then resolves or
 * injects. Shop keeps whatever it was handed, so its fields show which scope served it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EventLog.h"
#include "engine/core/GameError.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"

namespace engine {
namespace {

using test::EventLog;

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int Coins() const = 0;
};

class Wallet : public IWallet {
public:
    void Construct(std::shared_ptr<EventLog> log) { log->Add("Wallet"); }
    int Coins() const override { return 7; }
};

class Settings {
public:
    void Construct(std::shared_ptr<EventLog> log) { log->Add("Settings"); }
};

// Takes every kind of parameter Construct may declare.
class Shop {
public:
    void Construct(std::shared_ptr<IWallet> wallet, const std::shared_ptr<Settings>& settings,
                   IObjectResolver& resolver, Container& container) {
        _wallet = std::move(wallet);
        _settings = settings;
        _resolver = &resolver;
        _container = &container;
        // A count rather than a flag, so a second injection of one object would show as 2.
        ++_constructCalls;
    }

    std::shared_ptr<IWallet> _wallet;
    std::shared_ptr<Settings> _settings;
    // Not owned: the address of the reference Construct received. The tests compare it with a
    // container's address and don't follow it.
    IObjectResolver* _resolver = nullptr;
    Container* _container = nullptr;
    int _constructCalls = 0;
};

// Returns the builder so that a test can chain its own registration. Nothing is created here; both
// singletons wait for the first resolution that needs them.
ContainerBuilder& RegisterShopParts(ContainerBuilder& builder, const std::shared_ptr<EventLog>& log) {
    builder.RegisterInstance(log);
    builder.Register<Wallet>(Lifetime::Singleton).As<IWallet>();
    builder.Register<Settings>(Lifetime::Singleton);
    return builder;
}

TEST(ConstructInjection, EveryDeducedParameterIsResolved) {
    auto log = std::make_shared<EventLog>();
    ContainerBuilder builder;
    RegisterShopParts(builder, log).Register<Shop>(Lifetime::Singleton);
    auto container = builder.Build();

    auto shop = container->Resolve<Shop>();
    EXPECT_EQ(shop->_constructCalls, 1);
    EXPECT_EQ(shop->_wallet, container->Resolve<IWallet>());
    EXPECT_EQ(shop->_settings, container->Resolve<Settings>());
    EXPECT_EQ(shop->_resolver, container.get());
    EXPECT_EQ(shop->_container, container.get());
    // Shop's Construct names the wallet before the settings. The Resolve calls above add no
    // entries, because both singletons already exist by then.
    EXPECT_EQ(log->events, (std::vector<std::string>{"Wallet", "Settings"})) << "parameters resolve left to right";
}

TEST(ConstructInjection, ARootSingletonIsGivenTheRootEvenWhenAChildAsksFirst) {
    auto log = std::make_shared<EventLog>();
    ContainerBuilder builder;
    RegisterShopParts(builder, log).Register<Shop>(Lifetime::Singleton);
    auto root = builder.Build();
    auto child = root->CreateScope();

    // Shop is registered in the root, so the root builds and keeps it; a pointer to the child
    // could outlive that child.
    auto shop = child->Resolve<Shop>();
    EXPECT_EQ(shop->_container, root.get());
    EXPECT_EQ(shop->_resolver, root.get());
}

TEST(ConstructInjection, InjectFillsAnObjectMadeElsewhere) {
    auto log = std::make_shared<EventLog>();
    ContainerBuilder builder;
    RegisterShopParts(builder, log);
    auto container = builder.Build();
    auto child = container->CreateScope();

    Shop shop;
    // The scope Inject is called on becomes the context, although the wallet's registration is
    // found in the root.
    child->Inject(shop);
    EXPECT_EQ(shop._constructCalls, 1);
    EXPECT_EQ(shop._wallet->Coins(), 7);
    EXPECT_EQ(shop._container, child.get());

    Shop unconfigured;
    auto empty = ContainerBuilder().Build();
    try {
        empty->Inject(unconfigured);
        FAIL() << "injecting without registrations must fail";
    } catch (const GameError& error) {
        EXPECT_STREQ(error.what(), "No registration for IWallet (while building Shop)");
    }
}

class ABaseScreen {
public:
    void Construct(std::shared_ptr<IWallet> wallet) { _wallet = std::move(wallet); }
    std::shared_ptr<IWallet> _wallet;
};

class ShopScreen : public ABaseScreen {};

// Nothing to inject: registration and Inject must still work.
struct PlainValue {
    int value = 3;
};

TEST(ConstructInjection, AnInheritedConstructIsCalledAndATypeWithoutOneIsLeftAlone) {
    auto log = std::make_shared<EventLog>();
    ContainerBuilder builder;
    RegisterShopParts(builder, log).Register<ShopScreen>(Lifetime::Transient);
    builder.Register<PlainValue>(Lifetime::Transient);
    auto container = builder.Build();

    // ShopScreen declares no Construct itself, so the wallet can only arrive through the one it
    // inherits.
    EXPECT_NE(container->Resolve<ShopScreen>()->_wallet, nullptr);
    EXPECT_EQ(container->Resolve<PlainValue>()->value, 3);
    PlainValue existing;
    container->Inject(existing);
    EXPECT_EQ(existing.value, 3);
}

}  // namespace
}  // namespace engine
