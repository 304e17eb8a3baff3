#pragma once

#include "engine/data/AssetReference.h"
#include "scenes/AScriptableInstaller.h"

namespace clamber {

// The scenes that are set up once after they load: the menu's customization room (`_customizationScene`) and the
// loading screen (`_loadingScreenScene`). One left unset is not built yet, and asking for it shows nothing.
class SpecialScenesInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;

private:
    engine::AssetReference _customizationScene;
    engine::AssetReference _loadingScreenScene;
};

}  // namespace clamber
