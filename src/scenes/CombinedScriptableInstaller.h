#pragma once

#include <memory>
#include <vector>

#include "scenes/AScriptableInstaller.h"

namespace clamber {

// A named group of installers, run in list order, so scenes can share one list.
class CombinedScriptableInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

    const std::vector<std::shared_ptr<AScriptableInstaller>>& Installers() const { return _installers; }

private:
    std::vector<std::shared_ptr<AScriptableInstaller>> _installers;
};

}  // namespace clamber
