/*
 * Keeps the achievements informed of the number of owned skins. Construct must come before Start,
 * which subscribes to unlocks and sends a first count; Dispose ends the subscription.
 */
#include "app/composition/SkinsOwnedNotifier.h"

#include "meta/IAchievementsService.h"
#include "meta/IContentUnlockManager.h"
#include "meta/PlayerSkin.h"
#include "meta/SkinShopDatabase.h"

namespace clamber {

void SkinsOwnedNotifier::Construct(std::shared_ptr<IAchievementsService> achievementsService,
                                   std::shared_ptr<IContentUnlockManager> contentUnlockManager,
                                   std::shared_ptr<SkinShopDatabase> database) {
    _achievementsService = std::move(achievementsService);
    _contentUnlockManager = std::move(contentUnlockManager);
    _database = std::move(database);
}

void SkinsOwnedNotifier::Start() {
    // Subscribed before the owned list is first read, which announces every owned id.
    _subscription = _contentUnlockManager->OnUnlocked().Subscribe(
        [this](const std::string&) { _achievementsService->NotifySkinsOwned(OwnedSkins()); });
    _achievementsService->NotifySkinsOwned(OwnedSkins());
}

// Counts afresh on every call, so repeated unlock notices cannot add the same skin twice. With
// five entries, the second donated and the fourth unlocked, the result is 3.
int32_t SkinsOwnedNotifier::OwnedSkins() const {
    int32_t owned = 0;
    const auto& entries = _database->GetAll();
    for (size_t i = 0; i < entries.size(); ++i) {
        const SkinShopDatabase::Entry& entry = entries[i];
        // The tests run left to right, so the unlock manager is asked only about entries that are
        // neither first nor donated.
        if (i == 0 || entry.DonateSkin() || _contentUnlockManager->IsUnlocked(entry.Skin()->Id())) {
            ++owned;
        }
    }
    return owned;
}

}  // namespace clamber
