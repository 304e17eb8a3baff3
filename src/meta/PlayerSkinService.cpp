#include "meta/PlayerSkinService.h"

#include <string>
#include <utility>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"

namespace clamber {

namespace {

void RequireSkin(const std::shared_ptr<PlayerSkin>& skin) {
    // The character's graphics can't dress in nothing.
    if (!skin) {
        throw engine::GameError("Skin is null");
    }
}

}  // namespace

void PlayerSkinService::Construct(std::shared_ptr<BinarySerializer> serializer,
                                  std::shared_ptr<SkinShopDatabase> database) {
    if (!serializer || !database) {
        throw engine::GameError("PlayerSkinService needs a serializer and a skin database");
    }
    if (database->GetAll().empty()) {
        throw engine::GameError("Skin database is empty");
    }
    _serializer = std::move(serializer);
    _database = std::move(database);
    _currentSkin.SetValue(_database->GetAll().front().Skin());

    _data = _serializer->Load<PlayerSkinServiceData>(Filename);
    if (!_data.Skin || _data.Skin->empty()) {
        return;
    }
    if (const SkinShopDatabase::Entry* entry = FindEntry(*_data.Skin)) {
        _lastAvailableSkin = entry->Skin();
        _currentSkin.SetValue(_lastAvailableSkin);
        return;
    }
    // An update removed the skin. The file keeps its id until the player chooses another, so nothing is lost if
    // the skin comes back.
    if (const SkinShopDatabase::Entry* base = FindEntry(std::string(kBaseSkinId))) {
        _currentSkin.SetValue(base->Skin());
    }
    engine::Log::Warning("The saved skin {} is not in the skin database; wearing {}", *_data.Skin,
                         _currentSkin.Value()->Id());
}

void PlayerSkinService::SetSkin(std::shared_ptr<PlayerSkin> skin) {
    RequireSkin(skin);
    PlayerSkinServiceData chosen{skin->Id()};
    // Saved before the graphics hear of it, so whatever they do next can't leave the choice unsaved; a failed
    // save changes nothing.
    _serializer->Save(chosen, Filename);
    _data = std::move(chosen);
    _lastAvailableSkin = skin;
    _currentSkin.SetValue(std::move(skin));
}

void PlayerSkinService::SetPreviewSkin(std::shared_ptr<PlayerSkin> skin) {
    RequireSkin(skin);
    _currentSkin.SetValue(std::move(skin));
}

const SkinShopDatabase::Entry* PlayerSkinService::FindEntry(const std::string& id) const {
    for (const SkinShopDatabase::Entry& entry : _database->GetAll()) {
        if (entry.Skin()->Id() == id) {
            return &entry;
        }
    }
    return nullptr;
}

void PlayerSkinService::RemovePreviewSkin() {
    if (!_lastAvailableSkin) {
        _lastAvailableSkin = _database->GetSkin(std::string(kBaseSkinId)).Skin();
    }
    _currentSkin.SetValue(_lastAvailableSkin);
}

}  // namespace clamber
