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
    auto& registry = engine::TypeRegistry::Instance();
    registry.RegisterDataAsset<SaveConfiguration>("SaveConfiguration");
    registry.RegisterDataAsset<EntryDatabase>("EntryDatabase");
    registry.RegisterDataAsset<ObjectTemplateDatabase>("ObjectTemplateDatabase");
    registry.RegisterDataAsset<ObjectTemplateTagDatabase>("ObjectTemplateTagDatabase");
    registry.RegisterDataAsset<PlayerSkin>("PlayerSkin");
    registry.RegisterDataAsset<SkinShopDatabase>("SkinShopDatabase");
    registry.RegisterDataAsset<Tutorial>("Tutorial");
    registry.RegisterDataAsset<TutorialDatabase>("TutorialDatabase");
    registry.RegisterDataAsset<MusicsData>("MusicsData");
    registry.RegisterDataAsset<OurGamesDatabase>("OurGamesDatabase");
    registry.RegisterDataAsset<AchievementDefinition>("AchievementDefinition");
}

}  // namespace clamber
