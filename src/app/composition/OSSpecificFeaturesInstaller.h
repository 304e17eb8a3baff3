#pragma once

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// What differs by platform: the tracking-consent prompt.
class OSSpecificFeaturesInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace clamber
