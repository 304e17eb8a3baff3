#pragma once

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// A scene opened by itself gets the logging TestAppStateService as its IAppStateService.
class TestAppFlowInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace clamber
