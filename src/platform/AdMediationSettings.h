#pragma once

#include <string>

#include "engine/data/AssetReference.h"
#include "engine/data/DataAsset.h"

namespace clamber {

// The settings of our ad mediation: its application key per platform, and the scene of the house-ad card.
class AdMediationSettings final : public engine::DataAsset {
public:
    void Bind(engine::FieldBinder& binder) override;

    // The key for `platform` as SDL names it ("Android", "iOS"; anything else is a desktop).
    const std::string& AppKeyFor(const std::string& platform) const;
    const engine::AssetReference& HouseAdScene() const { return _houseAdScene; }

private:
    std::string _androidAppKey;
    std::string _iosAppKey;
    std::string _desktopAppKey;
    engine::AssetReference _houseAdScene;
};

}  // namespace clamber
