#pragma once

#include "scenes/SceneInstaller.h"

namespace clamber {

// The scope of the bootstrap scene, the first scene the game opens: the root scope of the application. It always
// runs standalone, so every scene loaded after it gets it as parent. Its main installers register the
// application's services; it adds the entry point that starts the boot.
class BootstrapInstaller : public SceneInstaller {
protected:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace clamber
