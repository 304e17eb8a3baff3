/*
 * Binds the test duration of the loading screen's scene and, for test mode, registers an entry
 * point that drives the screen found on a root object.
 */
#include "app/composition/LoadingScreenSceneInstaller.h"

#include "app/composition/TestLoadingScreenEntryPoint.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "scenes/SceneHelper.h"
#include "ui/framework/ILoadingScreen.h"

namespace clamber {

void LoadingScreenSceneInstaller::Bind(engine::FieldBinder& binder) {
    // The base class binds its own fields first; without this call they would be left out.
    SceneInstaller::Bind(binder);
    binder.Field("_loadingTime", _loadingTime);
}

void LoadingScreenSceneInstaller::TestModeInstall(engine::ContainerBuilder& builder) {
    ILoadingScreen* screen = SceneHelper::GetRoot<ILoadingScreen>(gameObject().scene());
    // Copied to a local so that the factory holds the value and not a pointer to this component.
    const float loadingTime = _loadingTime;
    builder.RegisterEntryPoint<TestLoadingScreenEntryPoint>([screen, loadingTime](engine::IObjectResolver&) {
        return std::make_shared<TestLoadingScreenEntryPoint>(*screen, loadingTime);
    });
}

}  // namespace clamber
