/*
 * Registers save file access, checkpoint records, the skin database and the skin service with a
 * container builder. The serializer and the database go in as ready instances, while the two
 * services are left for the container to create as singletons behind their interfaces.
 */
#include "level/runtime/StandaloneLevelServicesInstaller.h"

#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/DataFolder.h"
#include "level/runtime/LevelSaveService.h"
#include "meta/BinarySerializer.h"
#include "meta/PlayerSkinService.h"
#include "meta/SkinShopDatabase.h"

namespace clamber {

void StandaloneLevelServicesInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterInstance<BinarySerializer>(std::make_shared<BinarySerializer>(engine::DataFolder::Path()));
    builder.Register<LevelSaveService>(engine::Lifetime::Singleton).As<ILevelSaveService>();
    builder.RegisterInstance<SkinShopDatabase>(_skins);
    builder.Register<PlayerSkinService>(engine::Lifetime::Singleton).As<IPlayerSkinService>();
}

void StandaloneLevelServicesInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_skins", _skins);
}

void StandaloneLevelServicesInstaller::OnLoaded() {
    // Install passes this pointer to the container as it stands, so a null is refused here with
    // the field's name.
    if (_skins == nullptr) {
        throw engine::GameError("_skins: must be set");
    }
}

}  // namespace clamber
