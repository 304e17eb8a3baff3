/*
 * Builds one scene provider, maps two interfaces to their scene addresses, and registers it as a
 * finished instance.
 */
#include "app/composition/SpecialScenesInstaller.h"

#include "app/composition/GameContent.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "scenes/ICustomizationScene.h"
#include "scenes/SpecialSceneProvider.h"
#include "ui/framework/ILoadingScreen.h"

namespace clamber {

void SpecialScenesInstaller::Install(engine::ContainerBuilder& builder) {
    // The catalogue is fetched at once, so it must be running when Install is called.
    auto provider = std::make_shared<SpecialSceneProvider>(GameContent("SpecialScenesInstaller"));
    // Each scene is filed under its interface type. Addresses are passed on unchecked, including
    // those of unset references.
    provider->RegisterScene<ICustomizationScene>(_customizationScene.address);
    provider->RegisterScene<ILoadingScreen>(_loadingScreenScene.address);
    builder.RegisterInstance<ISpecialSceneProvider>(provider);
}

void SpecialScenesInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_customizationScene", _customizationScene);
    binder.Field("_loadingScreenScene", _loadingScreenScene);
}

}  // namespace clamber
