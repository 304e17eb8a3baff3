/*
 * Binds the scene's screen object, registers a test entry point for its IUiScreen component and
 * injects the object from the scene's scope.
 */
#include "app/composition/UISceneInstaller.h"

#include "app/composition/TestUiScreenEntryPoint.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneInjection.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

void UISceneInstaller::Bind(engine::FieldBinder& binder) {
    SceneInstaller::Bind(binder);
    binder.Field("_uiScreen", _uiScreen);
}

void UISceneInstaller::TestModeInstall(engine::ContainerBuilder& builder) {
    // Looked up during the install, so that an object without the component stops it here, not
    // later when the entry point is made.
    IUiScreen* screen = _uiScreen->GetComponent<IUiScreen>();
    if (screen == nullptr) {
        throw engine::GameError("UISceneInstaller " + gameObject().name() + ": _uiScreen carries no IUiScreen");
    }
    // The factory holds a plain pointer and the entry point a reference: neither owns the screen,
    // which must outlive both.
    builder.RegisterEntryPoint<TestUiScreenEntryPoint>(
        [screen](engine::IObjectResolver&) { return std::make_shared<TestUiScreenEntryPoint>(*screen); });
}

void UISceneInstaller::Initialize() {
    engine::InjectGameObject(Scope(), *_uiScreen);
}

}  // namespace clamber
