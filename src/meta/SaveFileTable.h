#pragma once

#include <string_view>
#include <type_traits>

#include "meta/ContentUnlockManagerData.h"
#include "meta/DailyRewardServiceSaveData.h"
#include "meta/LevelMetaData.h"
#include "meta/LevelSaveData.h"
#include "meta/LevelsStatusDataData.h"
#include "meta/MoneyLevelProgressServiceData.h"
#include "meta/PaymentServiceData.h"
#include "meta/PlayerSkinServiceData.h"
#include "meta/TutorialCompletionServiceData.h"
#include "meta/WalkthroughServiceData.h"
#include "meta/WinterLevelNotifyServiceSaveData.h"
#include "meta/YoungModeServiceData.h"

namespace clamber {

// Calls visit(std::type_identity<Record>{}) with the record type stored under `key`. Fixed keys name their own
// records; "Meta_<roadmap>_<level>" holds a level's metadata; any other key is a level's save name, whose form
// depends on how the level was started. Only streams are listed: "AchievementsProgress" is kept in the compact
// layout (AchievementsProgressFormat.h) and is read apart.
template <class Visitor>
decltype(auto) VisitRecordTypeOfKey(std::string_view key, Visitor&& visit) {
    if (key == "Currencies") {
        return visit(std::type_identity<PaymentServiceData>{});
    }
    if (key == "BoughtItems") {
        return visit(std::type_identity<ContentUnlockManagerData>{});
    }
    if (key == "Skin") {
        return visit(std::type_identity<PlayerSkinServiceData>{});
    }
    if (key == "Roadmaps") {
        return visit(std::type_identity<LevelsStatusDataData>{});
    }
    if (key == "Walkthrough") {
        return visit(std::type_identity<WalkthroughServiceData>{});
    }
    if (key == "MoneyLevelProgress") {
        return visit(std::type_identity<MoneyLevelProgressServiceData>{});
    }
    if (key == "WinterPopupNotify") {
        return visit(std::type_identity<WinterLevelNotifyServiceSaveData>{});
    }
    if (key == "DailyRewards") {
        return visit(std::type_identity<DailyRewardServiceSaveData>{});
    }
    if (key == "TutorialCompletion") {
        return visit(std::type_identity<TutorialCompletionServiceData>{});
    }
    if (key == "YoungMode") {
        return visit(std::type_identity<YoungModeServiceData>{});
    }
    if (key.starts_with("Meta_")) {
        return visit(std::type_identity<LevelMetaData>{});
    }
    return visit(std::type_identity<LevelSaveData>{});
}

}  // namespace clamber
