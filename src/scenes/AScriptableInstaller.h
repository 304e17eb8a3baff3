#pragma once

#include "engine/data/DataAsset.h"

namespace engine {
class ContainerBuilder;
}

namespace clamber {

// A designer asset that adds registrations to a scope. Which installers a scene runs is level and scene data
// (a scene scope's `_mainInstallers` and `_testModeInstallers`).
class AScriptableInstaller : public engine::DataAsset {
public:
    virtual void Install(engine::ContainerBuilder& builder) = 0;
};

}  // namespace clamber
