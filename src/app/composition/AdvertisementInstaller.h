#pragma once

#include <memory>

#include "engine/data/AssetReference.h"
#include "scenes/AScriptableInstaller.h"

namespace clamber {

class AdMediationSettings;

// Rewarded ads over our house-ad mediation (its settings: `_adMediationSettings`), the age gate and the owned
// items. The objects are made together, in this order, when the first of them is needed: the save service, the
// young-mode service, the content unlock manager, the mediation with the advertising service, then the neutral
// screen service (the age screen's scene: `_neutralAgeScreenScene`). The advertising service and IYoungModeService
// share the one young-mode service, so the ads' consent follows the age the boot has just stored.
class AdvertisementInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

private:
    engine::AssetReference _neutralAgeScreenScene;
    std::shared_ptr<AdMediationSettings> _adMediationSettings;
};

}  // namespace clamber
