#pragma once

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// The save files (one BinarySerializer over the data folder, for every service that keeps a file), the wallet
// and the player's switches.
class MainServicesInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace clamber
