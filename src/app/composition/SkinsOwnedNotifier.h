#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/IDisposableService.h"
#include "engine/di/IStartable.h"
#include "engine/reactive/Disposable.h"

namespace clamber {

class IAchievementsService;
class IContentUnlockManager;
class SkinShopDatabase;

// Tells the achievements how many skins the player owns: at start and after every skin unlocked. Owned are the
// base skin (the database's first), the donated ones and the unlocked ones.
class SkinsOwnedNotifier final : public engine::IStartable, public engine::IDisposableService {
public:
    void Construct(std::shared_ptr<IAchievementsService> achievementsService,
                   std::shared_ptr<IContentUnlockManager> contentUnlockManager,
                   std::shared_ptr<SkinShopDatabase> database);

    void Start() override;
    void Dispose() override { _subscription.Dispose(); }

    int32_t OwnedSkins() const;

private:
    std::shared_ptr<IAchievementsService> _achievementsService;
    std::shared_ptr<IContentUnlockManager> _contentUnlockManager;
    std::shared_ptr<SkinShopDatabase> _database;
    engine::Disposable _subscription;
};

}  // namespace clamber
