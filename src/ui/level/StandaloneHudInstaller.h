#pragma once

#include "engine/data/AssetReference.h"
#include "scenes/AScriptableInstaller.h"

namespace clamber {

// Lets a level opened by itself show the game's HUD instead of its overlay: a screen service that knows the
// HUD's scene. The level's test entry point finds the service, shows the HUD and attaches it to the level.
class StandaloneHudInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

private:
    engine::AssetReference _hudScene;
};

}  // namespace clamber
