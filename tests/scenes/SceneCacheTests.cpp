/*
 * Checks how scene controllers are loaded, cached and released, using a real engine and a
 * catalogue of small fixture scenes. Loading and releasing return tasks that advance as frames
 * run, so the helpers start a task, run frames until it ends and then take its result. Tests
 * compare controller pointers with the number of scenes in the engine to tell a cached answer from
 * a new load. The last tests do the same through the provider of special scenes, which also
 * initialises what it loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/ContentSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tasks/Scheduler.h"
#include "scenes/CustomizationRoom.h"
#include "scenes/SceneCache.h"
#include "scenes/SceneTypes.h"
#include "scenes/SpecialSceneProvider.h"

namespace clamber {
namespace {

// The common base the cache is instantiated with. The interfaces below it are the keys under which
// scenes are registered, while the components implement them so that a controller can sit on a
// scene object.
class ITestController {
public:
    virtual ~ITestController() = default;
};
class IAlpha : public ITestController {};
class IBeta : public ITestController {};
class AlphaController : public engine::Component, public IAlpha {};
class BetaController : public engine::Component, public IBeta {};

class SceneCacheTest : public ::testing::Test {
protected:
    SceneCacheTest() {
        auto& registry = engine::TypeRegistry::Current();
        registry.RegisterComponent<AlphaController>("AlphaController");
        registry.RegisterComponent<BetaController>("BetaController");
        RegisterSceneTypes();
        engine.AddSystem(std::make_unique<engine::Scheduler>());
        content = &engine.AddSystem(std::make_unique<engine::ContentSystem>(
            engine::Catalogue::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/screens/catalogue.json")));
    }

    // Runs frames until the task ends; scene loads and unloads each take a frame.
    template <class Task>
    void Finish(Task& task) {
        // The limit turns a task that never ends into a failed test instead of a hang. A failed
        // ASSERT leaves this helper but not its caller, which goes on to ask for the result.
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame) {
            engine.RunFrame(1.0f / 60.0f);
        }
        ASSERT_TRUE(task.IsCompleted()) << "the task should end within a few frames";
    }
    template <class M>
    M* Get(SceneCache<ITestController>& cache) {
        auto task = cache.GetSceneController<M>();
        Finish(task);
        return task.Result();
    }
    template <class M>
    void Release(SceneCache<ITestController>& cache) {
        auto task = cache.ReleaseScene<M>();
        Finish(task);
        // Asking for the result rethrows an error from the release, so a failed release can't pass
        // unnoticed.
        task.Result();
    }
    size_t SceneCount() { return engine.scenes().scenes().size(); }

    engine::Engine engine;
    engine::ContentSystem* content = nullptr;
};

TEST_F(SceneCacheTest, SecondGetReturnsTheSameControllerAndReleaseMakesTheNextGetLoadAgain) {
    SceneCache<ITestController> cache(*content);
    cache.RegisterScene<IAlpha>("Screens/Alpha");
    int loads = 0;
    // The action is a coroutine that ends at once; the counter it holds by reference shows how
    // often the cache ran it.
    cache.SetOnLoadAction([&](ITestController&) -> engine::Task<> {
        ++loads;
        co_return;
    });

    IAlpha* first = Get<IAlpha>(cache);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Get<IAlpha>(cache), first);
    EXPECT_EQ(SceneCount(), 1u);
    EXPECT_EQ(loads, 1) << "the on-load action runs once per load";

    Release<IAlpha>(cache);
    EXPECT_EQ(SceneCount(), 0u);
    EXPECT_FALSE(cache.IsLoaded(typeid(IAlpha)));

    // The old pointer is not compared with this one, since a new controller may be placed at the
    // same address. The load count of 2 is what proves a fresh load.
    IAlpha* fresh = Get<IAlpha>(cache);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(SceneCount(), 1u);
    EXPECT_EQ(loads, 2);
}

TEST_F(SceneCacheTest, ReleaseOfASceneNotLoadedCompletesQuietly) {
    SceneCache<ITestController> cache(*content);
    cache.RegisterScene<IAlpha>("Screens/Alpha");
    Release<IAlpha>(cache);
    // IBeta is not even registered, unlike IAlpha, which is registered but not loaded. Releasing
    // either must end without an error, whereas getting an unregistered type fails.
    Release<IBeta>(cache);
    EXPECT_EQ(SceneCount(), 0u);
}

TEST_F(SceneCacheTest, NonUnloadableSceneStaysLoadedAndCachedAfterRelease) {
    SceneCache<ITestController> cache(*content);
    cache.RegisterScene<IAlpha>("Screens/Alpha");
    cache.RegisterScene<IBeta>("Screens/Beta");
    cache.MakeNonUnloadable<IAlpha>();
    IAlpha* alpha = Get<IAlpha>(cache);
    Get<IBeta>(cache);
    ASSERT_EQ(SceneCount(), 2u);

    // Releasing the protected scene is a quiet no-op rather than an error, so callers need not
    // know which scenes are protected.
    Release<IAlpha>(cache);
    Release<IBeta>(cache);
    EXPECT_EQ(SceneCount(), 1u) << "only the unloadable scene goes";
    EXPECT_EQ(Get<IAlpha>(cache), alpha);
}

TEST_F(SceneCacheTest, RegisteringATypeTwiceFails) {
    SceneCache<ITestController> cache(*content);
    cache.RegisterScene<IAlpha>("Screens/Alpha");
    try {
        // The address differs, yet the registration still fails: the type is the key, so one type
        // can't stand for two scenes in a cache.
        cache.RegisterScene<IAlpha>("Screens/Beta");
        FAIL() << "a second registration must fail";
    } catch (const engine::GameError& error) {
        EXPECT_STREQ(error.what(), "Scene IAlpha is already registered");
    }
}

TEST_F(SceneCacheTest, BadScenesFailTheGetAndLeaveNothingLoaded) {
    struct Case {
        const char* address;
        const char* message;
    };
    // The outcomes differ by what is found: several matches give one message, no match the other.
    // Screens/Beta loads properly for IBeta in the test above, but holds nothing that answers to
    // IAlpha.
    const Case cases[] = {
        {"Screens/Twin", "Found multiple instances of type IAlpha"},
        {"Screens/Nested", "Can't find instance of type IAlpha"},
        {"Screens/Beta", "Can't find instance of type IAlpha"},
    };
    for (const Case& c : cases) {
        // Each case needs its own cache because IAlpha can be registered just once in one.
        SceneCache<ITestController> cache(*content);
        cache.RegisterScene<IAlpha>(c.address);
        auto task = cache.GetSceneController<IAlpha>();
        Finish(task);
        // Needed besides the catch below: if the result did not throw, the message check would be
        // skipped and the case would pass.
        EXPECT_TRUE(task.IsFaulted()) << c.address;
        try {
            task.Result();
        } catch (const engine::GameError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.address;
        }
        EXPECT_FALSE(cache.IsLoaded(typeid(IAlpha))) << c.address;
        EXPECT_EQ(SceneCount(), 0u) << c.address << ": a scene without its controller is unloaded again";
    }
}

TEST_F(SceneCacheTest, GetOfAnUnregisteredTypeFails) {
    SceneCache<ITestController> cache(*content);
    // The call itself returns a task; the error is stored there and comes out when the result is
    // asked for.
    auto task = cache.GetSceneController<IBeta>();
    Finish(task);
    EXPECT_THROW(task.Result(), engine::GameError);
}

// Stands in for a room and counts its initialisations, which shows whether the provider repeats
// them for a cached scene.
class CountingRoom : public engine::Component, public ICustomizationScene {
public:
    engine::Task<> InitializeAsync() override {
        ++initializations;
        co_return;
    }
    int initializations = 0;
};

TEST_F(SceneCacheTest, SpecialSceneProviderInitializesEachLoadedSceneOnce) {
    engine::TypeRegistry::Current().RegisterComponent<CountingRoom>("CountingRoom");
    SpecialSceneProvider provider(*content);
    provider.RegisterScene<ICustomizationScene>("Special/CountingRoom");
    // Scenes are registered on the concrete provider, but got and released through this interface.
    ISpecialSceneProvider& specials = provider;

    auto get = specials.GetScene<ICustomizationScene>();
    Finish(get);
    // Casts from the scene interface back to the test component to reach its counter. A different
    // component would give null.
    auto* room = dynamic_cast<CountingRoom*>(get.Result());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->initializations, 1);

    auto again = specials.GetScene<ICustomizationScene>();
    Finish(again);
    EXPECT_EQ(again.Result(), room);
    EXPECT_EQ(room->initializations, 1) << "a cached scene is not initialised again";

    auto release = specials.ReleaseScene<ICustomizationScene>();
    Finish(release);
    EXPECT_EQ(SceneCount(), 0u);
}

TEST_F(SceneCacheTest, CustomizationRoomSceneLoadsAsASpecialScene) {
    // No component is registered here, as the fixture's RegisterSceneTypes already covers the
    // game's own room.
    SpecialSceneProvider provider(*content);
    provider.RegisterScene<ICustomizationScene>("Special/Room");
    auto get = provider.GetScene<ICustomizationScene>();
    Finish(get);
    EXPECT_NE(dynamic_cast<CustomizationRoom*>(get.Result()), nullptr);
}

}  // namespace
}  // namespace clamber
