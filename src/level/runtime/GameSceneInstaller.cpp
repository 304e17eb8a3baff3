/*
 * Registers the scene's camera, touch panel and hint together with the level services, and in test
 * mode adds TestGameEntryPoint. Install and TestModeInstall only fill the builder, while
 * Initialize works with the scope and injects into the level context object.
 */
#include "level/runtime/GameSceneInstaller.h"

#include "common/IGameContext.h"
#include "common/IHint.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneInjection.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "level/camera/LevelCamera.h"
#include "level/runtime/IMainGameMode.h"
#include "level/runtime/StandaloneLevelOverlay.h"
#include "level/runtime/TestGameEntryPoint.h"
#include "level/services/LevelServicesInstaller.h"
#include "player/TouchPanel.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

void GameSceneInstaller::Bind(engine::FieldBinder& binder) {
    // Binds the base class's fields too, which this override would otherwise leave out.
    SceneInstaller::Bind(binder);
    binder.Field("_levelContextContainer", _levelContextContainer);
    binder.Field("_touchPanel", _touchPanel);
    binder.Field("_camera", _camera);
    binder.Field("_hint", _hint);
}

void GameSceneInstaller::Install(engine::ContainerBuilder& builder) {
    // An unset _hint and one without an IHint both end up as null here, so the one check below
    // covers them.
    IHint* hint = _hint != nullptr ? _hint->GetComponent<IHint>() : nullptr;
    if (hint == nullptr) {
        throw engine::GameError("GameSceneInstaller " + gameObject().name() + ": _hint carries no IHint");
    }
    builder.RegisterComponent<LevelCamera>(_camera);
    builder.RegisterComponent<TouchPanel>(_touchPanel);
    builder.RegisterComponent<IHint>(hint);
    InstallLevelServices(builder);
}

void GameSceneInstaller::TestModeInstall(engine::ContainerBuilder& builder) {
    // Looked up during installation, so a container without a context fails here and not later,
    // when the entry point is created.
    IGameContext* context = _levelContextContainer->GetComponent<IGameContext>();
    if (context == nullptr) {
        throw engine::GameError("GameSceneInstaller " + gameObject().name() +
                                ": the level context container carries no IGameContext");
    }
    // Optional: it stays null when there are no test objects or none of them holds an overlay, and
    // the null is passed on.
    StandaloneLevelOverlay* overlay = nullptr;
    if (engine::GameObject* objects = TestModeObjects()) {
        overlay = objects->GetComponentInChildren<StandaloneLevelOverlay>(true);
    }
    // A test-mode installer that provides a screen service (installers/standalone_hud) swaps the overlay for
    // the game's HUD.
    builder.RegisterEntryPoint<TestGameEntryPoint>([context, overlay](engine::IObjectResolver& resolver) {
        // Resolved when the entry point is created, not while installers are still registering, so
        // the order in which a screen service is registered does not matter. TryResolve is used
        // because that service is optional.
        return std::make_shared<TestGameEntryPoint>(*context, overlay, resolver.TryResolve<IUiScreenService>());
    });
}

void GameSceneInstaller::Initialize() {
    // Injection needs a scope to resolve from, so it happens here and not in Install, which has
    // only the builder.
    engine::InjectGameObject(Scope(), *_levelContextContainer);
}

}  // namespace clamber
