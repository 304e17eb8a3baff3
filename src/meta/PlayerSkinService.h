#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/reactive/ReactiveProperty.h"
#include "meta/BinarySerializer.h"
#include "meta/IPlayerSkinService.h"
#include "meta/PlayerSkinServiceData.h"
#include "meta/SkinShopDatabase.h"

namespace clamber {

// Holds the worn skin and keeps the chosen one's id in "Skin".
class PlayerSkinService final : public IPlayerSkinService {
public:
    static constexpr std::string_view Filename = "Skin";
    static constexpr std::string_view kBaseSkinId = "skin_base";

    PlayerSkinService() = default;
    PlayerSkinService(const PlayerSkinService&) = delete;
    PlayerSkinService& operator=(const PlayerSkinService&) = delete;

    // Wears the saved skin, or the database's first one. A saved id the database no longer has is logged and the
    // base skin worn (the first one when there is no base skin), leaving the file as it is; nothing counts as
    // chosen then. An empty database throws.
    void Construct(std::shared_ptr<BinarySerializer> serializer, std::shared_ptr<SkinShopDatabase> database);

    engine::IReadOnlyReactiveProperty<std::shared_ptr<PlayerSkin>>& CurrentSkin() override { return _currentSkin; }
    void SetSkin(std::shared_ptr<PlayerSkin> skin) override;
    void SetPreviewSkin(std::shared_ptr<PlayerSkin> skin) override;
    void RemovePreviewSkin() override;

private:
    const SkinShopDatabase::Entry* FindEntry(const std::string& id) const;

    std::shared_ptr<BinarySerializer> _serializer;
    std::shared_ptr<SkinShopDatabase> _database;
    engine::ReactiveProperty<std::shared_ptr<PlayerSkin>> _currentSkin;
    std::shared_ptr<PlayerSkin> _lastAvailableSkin;
    PlayerSkinServiceData _data;
};

}  // namespace clamber
