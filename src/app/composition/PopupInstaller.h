#pragma once

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// Registers nothing: the popups come with the screens (UiServicesInstaller). Kept so that the bootstrap's list
// names every installer of the root scope.
class PopupInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
};

}  // namespace clamber
