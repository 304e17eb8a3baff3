/*
 * Registers a screen service whose provider knows one screen, the HUD, by the scene address set in
 * the installer's data. Install needs a running engine with a content system, and Bind must have
 * filled the address before it.
 */
#include "ui/level/StandaloneHudInstaller.h"

#include <memory>

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "ui/framework/UiScreenService.h"
#include "ui/framework/UiScreensProvider.h"

namespace clamber {

void StandaloneHudInstaller::Install(engine::ContainerBuilder& builder) {
    auto* content = engine::Engine::Current().GetSystem<engine::ContentSystem>();
    if (content == nullptr) {
        throw engine::GameError("StandaloneHudInstaller: the engine has no content system to load the HUD from");
    }
    auto provider = std::make_shared<UiScreensProvider>(*content);
    // The address is copied from the field as it stands; an empty reference is caught by OnLoaded,
    // not here.
    provider->RegisterScreen<IMainGameModeScreen>(_hudScene.address);
    builder.RegisterInstance<UiScreensProvider>(provider).As<IUiScreensProvider>();
    builder.Register<UiScreenService>(engine::Lifetime::Singleton).As<IUiScreenService>();
}

void StandaloneHudInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_hudScene", _hudScene);
}

// Turns a forgotten scene reference into an error that names the field, instead of a HUD that
// cannot be found later.
void StandaloneHudInstaller::OnLoaded() {
    if (_hudScene.empty()) {
        throw engine::GameError("_hudScene: must be set");
    }
}

}  // namespace clamber
