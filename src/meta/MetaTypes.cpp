/*
 * Enters the library's data-asset classes in whichever type registry is current at the call. A new
 * asset class needs its own include and line here.
 */
#include "meta/MetaTypes.h"

#include "engine/data/TypeRegistry.h"
#include "meta/AchievementDefinition.h"
#include "meta/EntryDatabase.h"
#include "meta/MusicsData.h"
#include "meta/ObjectTemplateDatabase.h"
#include "meta/ObjectTemplateTagDatabase.h"
#include "meta/OurGamesDatabase.h"
#include "meta/PlayerSkin.h"
#include "meta/SaveConfiguration.h"
#include "meta/SkinShopDatabase.h"
#include "meta/Tutorial.h"
#include "meta/TutorialDatabase.h"

namespace clamber {

void RegisterMetaTypes() {
    auto& registry = engine::TypeRegistry::Current();
    registry.RegisterDataAsset<SaveConfiguration>();
    registry.RegisterDataAsset<EntryDatabase>();
    registry.RegisterDataAsset<ObjectTemplateDatabase>();
    registry.RegisterDataAsset<ObjectTemplateTagDatabase>();
    registry.RegisterDataAsset<PlayerSkin>();
    registry.RegisterDataAsset<SkinShopDatabase>();
    registry.RegisterDataAsset<Tutorial>();
    registry.RegisterDataAsset<TutorialDatabase>();
    // AudioTrackData, nested in this class, has no line of its own because it is not a DataAsset;
    // the same goes for OurGameIcon in OurGamesDatabase.
    registry.RegisterDataAsset<MusicsData>();
    registry.RegisterDataAsset<OurGamesDatabase>();
    registry.RegisterDataAsset<AchievementDefinition>();
}

}  // namespace clamber
