#pragma once

#include <memory>

#include "scenes/AScriptableInstaller.h"

namespace clamber {

class SkinShopDatabase;

// What a level needs from the game when it is opened by itself: the save files (in the data folder), the
// level's checkpoint records and the player's skin. In the game the bootstrap scope provides these.
class StandaloneLevelServicesInstaller : public AScriptableInstaller {
public:
    void Install(engine::ContainerBuilder& builder) override;
    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

private:
    std::shared_ptr<SkinShopDatabase> _skins;
};

}  // namespace clamber
