/*
 * Checks the order in which a scene's scope is installed and initialised, and how scopes become
 * parent and child. Scenes are loaded from fixture content, and their installers append a line to
 * a shared journal that the tests compare as a whole. A scene loaded with no parent scope present
 * is standalone: it also runs its test parts and serves as parent for scenes loaded later. A
 * greeting that is registered by one installer and injected into a listener shows which scope
 * answered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerTicker.h"
#include "engine/di/IStartable.h"
#include "engine/tasks/Scheduler.h"
#include "scenes/AScriptableInstaller.h"
#include "scenes/SceneInstaller.h"
#include "scenes/SceneScopeParent.h"
#include "scenes/SceneTypes.h"

namespace clamber {
namespace {

// Shared through a function because the engine creates the installers from data, leaving the test
// no chance to hand them a list. It outlives a single test, so the fixture clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Carries the name of the installer that registered it, so whoever resolves it can tell where it
// came from.
struct Greeting {
    std::string from;
};

// Throws when the container starts its entry points, which makes a scope fail after its installers
// have run.
class FailingStart final : public engine::IStartable {
public:
    void Start() override { throw engine::GameError("the entry point can't start"); }
};

// Writes what it installs into the journal; optionally answers for Greeting or adds an entry point that fails.
class RecordingInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override {
        // Written before anything is registered, so the journal shows the call whatever the flags
        // say.
        Journal().push_back("install " + _name);
        if (_registersGreeting) {
            builder.RegisterInstance<Greeting>(std::make_shared<Greeting>(Greeting{_name}));
        }
        if (_failingEntryPoint) {
            builder.RegisterEntryPoint<FailingStart>();
        }
    }
    void Bind(engine::FieldBinder& binder) override {
        binder.Field("_name", _name);
        binder.Field("_registersGreeting", _registersGreeting);
        binder.Field("_failingEntryPoint", _failingEntryPoint);
    }

private:
    std::string _name;
    bool _registersGreeting = false;
    bool _failingEntryPoint = false;
};

class RecordingSceneInstaller : public SceneInstaller {
public:
    void Bind(engine::FieldBinder& binder) override {
        // The base class binds its own fields here; without this call they would not be filled
        // from the scene.
        SceneInstaller::Bind(binder);
        binder.Field("_label", _label);
    }

protected:
    // These four overrides only write to the journal. The \"install ...\" lines come from the
    // installer assets, so a comparison shows how the two kinds interleave.
    void Install(engine::ContainerBuilder&) override { Journal().push_back(_label + " Install"); }
    void TestModeInstall(engine::ContainerBuilder&) override { Journal().push_back(_label + " TestModeInstall"); }
    void Initialize() override { Journal().push_back(_label + " Initialize"); }
    void TestModeInitialize() override { Journal().push_back(_label + " TestModeInitialize"); }

private:
    std::string _label;
};

// What it heard stays empty unless a container calls Construct, so an empty string means it was
// not injected.
class GreetingListener : public engine::Component {
public:
    void Construct(std::shared_ptr<Greeting> greeting) { heard = greeting->from; }
    std::string heard;
};

class SceneInstallerTest : public ::testing::Test {
protected:
    SceneInstallerTest() {
        Journal().clear();
        auto& registry = engine::TypeRegistry::Current();
        RegisterSceneTypes();
        registry.RegisterDataAsset<RecordingInstaller>();
        // Registered under its base type as well, which is the type ScopeOf looks for.
        registry.RegisterComponent<RecordingSceneInstaller>().As<SceneInstaller>();
        registry.RegisterComponent<GreetingListener>();
        engine.AddSystem(std::make_unique<engine::Scheduler>());
        engine.AddSystem(std::make_unique<engine::ContainerTicker>());
        content = &engine.AddSystem(std::make_unique<engine::ContentSystem>(
            engine::Catalogue::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/scopes/catalogue.json")));
    }

    // The handle must belong to a loaded scene that has an installer, as the lookups are
    // dereferenced directly.
    SceneInstaller& ScopeOf(engine::SceneHandle& handle) {
        return *engine.scenes().FindByHandle(handle.handle())->FindObjectOfType<SceneInstaller>();
    }
    engine::GameObject& TestObjects(engine::SceneHandle& handle) {
        return *engine.scenes().FindByHandle(handle.handle())->FindByIdPath("testObjects");
    }
    std::string Heard(engine::SceneHandle& handle) {
        return engine.scenes()
            .FindByHandle(handle.handle())
            ->FindByIdPath("testObjects/listener")
            ->GetComponent<GreetingListener>()
            ->heard;
    }

    engine::Engine engine;
    engine::ContentSystem* content = nullptr;
};

TEST_F(SceneInstallerTest, AStandaloneSceneRunsItsTestPartsAndParentsTheScopesBuiltAfterIt) {
    // The journal is compared straight after this call with no frame run, so the scope must be
    // built during the load.
    engine::SceneHandle first = content->LoadScene("scenes/first");
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"first Install", "install greeting", "first TestModeInstall",
                                        "install test_only", "first Initialize", "first TestModeInitialize"}));
    EXPECT_TRUE(ScopeOf(first).IsStandalone());
    EXPECT_TRUE(TestObjects(first).activeSelf());
    EXPECT_EQ(Heard(first), "greeting") << "test-mode objects are injected from the scope";

    Journal().clear();
    // The first scene is still loaded at this point, which is what gives the second one a parent.
    engine::SceneHandle second = content->LoadScene("scenes/second");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"second Install", "second Initialize"}))
        << "a scene under a parent runs none of its test parts";
    EXPECT_FALSE(ScopeOf(second).IsStandalone());
    EXPECT_FALSE(TestObjects(second).activeSelf()) << "and its test-mode objects are switched off";
    EXPECT_EQ(Heard(second), "") << "nor injected";
    // No installer ran for the second scene except its own Install, which registers nothing, so
    // the greeting can only come from the first scene's scope.
    EXPECT_EQ(ScopeOf(second).Scope().Resolve<Greeting>()->from, "greeting") << "it resolves through its parent";
    EXPECT_EQ(ScopeOf(second).Scope().parent(), &ScopeOf(first).Scope());
}

TEST_F(SceneInstallerTest, WhenTheStandaloneSceneGoesTheNextSceneIsStandaloneItself) {
    engine::SceneHandle first = content->LoadScene("scenes/first");
    content->UnloadScene(first);
    // Unloading takes a frame, and the parent is gone only once the scene is.
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(SceneScopeParent::Current().Parent(), nullptr);

    Journal().clear();
    engine::SceneHandle second = content->LoadScene("scenes/second");
    EXPECT_TRUE(ScopeOf(second).IsStandalone());
    // With no parent to supply a greeting, the scene's test-mode installers provide one. They run
    // after both of its own install methods, and initialisation waits until the last of them is
    // done.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"second Install", "second TestModeInstall", "install test_only",
                                        "install greeting", "second Initialize", "second TestModeInitialize"}))
        << "a combined installer runs its installers in list order";
    EXPECT_EQ(Heard(second), "greeting");
}

TEST_F(SceneInstallerTest, AScopeThatFailsToBuildLeavesNoParentBehind) {
    engine::LogCapture log;
    // The load does not throw to the caller: the failure goes to the log, so the capture has to
    // exist before this line.
    content->LoadScene("scenes/broken");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the entry point can't start"));
    EXPECT_EQ(SceneScopeParent::Current().Parent(), nullptr)
        << "later scenes must not become children of a disposed scope";
}

}  // namespace
}  // namespace clamber
