#pragma once

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// The once-per-installation notice of the winter roadmap.
class WinterLevelNotifyInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace clamber
