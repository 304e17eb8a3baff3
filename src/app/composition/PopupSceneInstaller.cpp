/*
 * Connects a popup's scene to its dependency scope. Bind supplies the container object, Initialize
 * injects it from the scope, and TestModeInstall adds an entry point that works on the popup it
 * carries.
 */
#include "app/composition/PopupSceneInstaller.h"

#include "app/composition/TestPopupEntryPoint.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneInjection.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "meta/TutorialDatabase.h"
#include "ui/framework/IPopup.h"

namespace clamber {

void PopupSceneInstaller::Bind(engine::FieldBinder& binder) {
    SceneInstaller::Bind(binder);
    binder.Field("_popupContainer", _popupContainer);
}

void PopupSceneInstaller::TestModeInstall(engine::ContainerBuilder& builder) {
    // Looked up during installation, so an object without a popup fails here with the installer's
    // name instead of inside the entry point.
    IPopup* popup = _popupContainer->GetComponent<IPopup>();
    if (popup == nullptr) {
        throw engine::GameError("PopupSceneInstaller " + gameObject().name() + ": _popupContainer carries no IPopup");
    }
    builder.RegisterEntryPoint<TestPopupEntryPoint>([popup](engine::IObjectResolver& resolver) {
        // TryResolve makes the tutorial database optional: a popup can be tested in a scope that
        // does not register one.
        return std::make_shared<TestPopupEntryPoint>(*popup, resolver.TryResolve<TutorialDatabase>());
    });
}

void PopupSceneInstaller::Initialize() {
    engine::InjectGameObject(Scope(), *_popupContainer);
}

}  // namespace clamber
