/*
 * Registers one AchievementsService for the scope, built from the loaded achievement list,
 * together with the SkinsOwnedNotifier entry point. Bind fills the list and OnLoaded checks it.
 * Install copies it into the factory, so the list has to be filled by then.
 */
#include "app/composition/AchievementsInstaller.h"

#include <string>

#include "app/composition/SkinsOwnedNotifier.h"
#include "engine/core/GameError.h"
#include "engine/data/FieldBinder.h"
#include "engine/di/ContainerBuilder.h"
#include "meta/AchievementDefinition.h"
#include "meta/AchievementsService.h"
#include "meta/IContentUnlockManager.h"
#include "meta/SkinShopDatabase.h"

namespace clamber {

void AchievementsInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterFactory<IAchievementsService>(
        [definitions = _achievements](engine::IObjectResolver& resolver) {
            auto service = std::make_shared<AchievementsService>(definitions);
            resolver.Inject(*service);
            return service;
        },
        engine::Lifetime::Singleton);
    builder.RegisterEntryPoint<SkinsOwnedNotifier>();
}

void AchievementsInstaller::Bind(engine::FieldBinder& binder) {
    binder.Field("_achievements", _achievements);
}

// The first null entry ends the check and is named by its index, so a null third entry is reported
// as `_achievements[2]`. An empty list passes.
void AchievementsInstaller::OnLoaded() {
    for (size_t i = 0; i < _achievements.size(); ++i) {
        if (_achievements[i] == nullptr) {
            throw engine::GameError("AchievementsInstaller._achievements[" + std::to_string(i) + "]: must be set");
        }
    }
}

}  // namespace clamber
