#pragma once

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// The counted loading screen.
class LoadingScreenInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace clamber
