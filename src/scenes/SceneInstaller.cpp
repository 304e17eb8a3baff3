/*
 * Builds a dependency scope for a scene when its component wakes, and takes it down when the
 * component is destroyed. Awake looks up the current parent scope and so decides between child and
 * standalone, then has the container run Configure to collect registrations and OnBuilt once the
 * container exists. The _standalone flag set at the start steers both callbacks. A standalone
 * scope also enters itself in SceneScopeParent, and OnDestroy takes that entry out again.
 */
#include "scenes/SceneInstaller.h"

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneInjection.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerTicker.h"
#include "scenes/AScriptableInstaller.h"
#include "scenes/SceneScopeParent.h"

namespace clamber {

SceneInstaller::SceneInstaller() = default;
SceneInstaller::~SceneInstaller() = default;

void SceneInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_mainInstallers", _mainInstallers);
    binder.Field("_testModeInstallers", _testModeInstallers);
    binder.Field("_testModeObjects", _testModeObjects);
}

void SceneInstaller::Install(engine::ContainerBuilder&) {}
void SceneInstaller::TestModeInstall(engine::ContainerBuilder&) {}
void SceneInstaller::Initialize() {}
void SceneInstaller::TestModeInitialize() {}

engine::Container& SceneInstaller::Scope() const {
    // While the container is still being built, _scope is empty and _built already points to it,
    // so Initialize and the entry points can call Scope() before Awake has stored the result.
    engine::Container* scope = _scope != nullptr ? _scope.get() : _built;
    if (scope == nullptr) {
        throw engine::GameError("The scope of " + gameObject().name() + " is not built");
    }
    return *scope;
}

void SceneInstaller::Awake() {
    // Entry points and tickables need the ticker: without it a scope would build and silently never tick.
    if (engine::ContainerTicker::TryCurrent() == nullptr) {
        throw engine::GameError("SceneInstaller " + gameObject().name() + ": no ContainerTicker runs");
    }
    engine::Container* parent = SceneScopeParent::Current().Parent();
    // Must be set before the build, because Configure and OnBuilt read it while the build runs.
    _standalone = parent == nullptr;
    if (_testModeObjects != nullptr) {
        _testModeObjects->SetActive(_standalone);
    }
    auto configure = [this](engine::ContainerBuilder& builder) { Configure(builder); };
    try {
        if (parent != nullptr) {
            _scope = parent->CreateScope(configure);
        } else {
            // With no parent, the builder is made here and the same configure callback fills it,
            // so both branches register the same way.
            engine::ContainerBuilder builder;
            configure(builder);
            _scope = builder.Build();
        }
    } catch (...) {
        // A build that fails after our callback (an entry point's Start) leaves no dead parent behind.
        OnDestroy();
        throw;
    }
    engine::Log::Info("[SceneInstaller] {} scope of {} built", _standalone ? "Standalone" : "Child",
                       gameObject().name());
}

void SceneInstaller::Configure(engine::ContainerBuilder& builder) {
    Install(builder);
    for (size_t i = 0; i < _mainInstallers.size(); ++i) {
        // An empty slot stops the build with its index: if the second of three entries is null,
        // the first is installed and the error names _mainInstallers[1].
        if (_mainInstallers[i] == nullptr) {
            throw engine::GameError(gameObject().name() + ": _mainInstallers[" + std::to_string(i) + "] is not set");
        }
        _mainInstallers[i]->Install(builder);
    }
    if (_standalone) {
        TestModeInstall(builder);
        for (size_t i = 0; i < _testModeInstallers.size(); ++i) {
            if (_testModeInstallers[i] == nullptr) {
                throw engine::GameError(gameObject().name() + ": _testModeInstallers[" + std::to_string(i) +
                                        "] is not set");
            }
            _testModeInstallers[i]->Install(builder);
        }
    }
    // Registered last, so it runs after the installers' own callbacks and before any entry point starts.
    builder.RegisterBuildCallback([this](engine::Container& scope) { OnBuilt(scope); });
}

void SceneInstaller::OnBuilt(engine::Container& scope) {
    // Comes first because Initialize, TestModeInitialize and what they call may need Scope().
    _built = &scope;
    Initialize();
    if (!_standalone) {
        return;
    }
    TestModeInitialize();
    if (_testModeObjects != nullptr) {
        engine::InjectGameObject(scope, *_testModeObjects);
    }
    // Done last, so an exception from the set-up above leaves no entry in the shared list. The
    // handle is never 0 here, as handles count up from 1.
    _globalParentOverride = SceneScopeParent::Current().Set(scope);
}

void SceneInstaller::OnDestroy() {
    // Releases the entry while the container still exists, so that no new scope can take a
    // destroyed one as its parent. Zeroing the handle makes a second call harmless, such as one
    // after the failed build in Awake.
    if (_globalParentOverride != 0) {
        SceneScopeParent::Current().Release(_globalParentOverride);
        _globalParentOverride = 0;
    }
    _scope.reset();
    _built = nullptr;
}

}  // namespace clamber
