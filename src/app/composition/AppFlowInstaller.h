#pragma once

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// The application's state machine, and once the root scope is built its three states, registered (and so
// injected) in this order: AppStateGame, AppStateMenu, AppStateBoot.
class AppFlowInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace clamber
