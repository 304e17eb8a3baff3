#include "meta/PlayerSkinService.h"

#include <string>
#include <utility>

#include "engine/core/GameError.h"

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

    if (_serializer->HasSaved(Filename)) {
        _data = _serializer->Load<PlayerSkinServiceData>(Filename);
        if (_data.Skin && !_data.Skin->empty()) {
            _lastAvailableSkin = _database->GetSkin(*_data.Skin).Skin();
            _currentSkin.SetValue(_lastAvailableSkin);
        }
    } else {
        _data = PlayerSkinServiceData{};
    }
}

void PlayerSkinService::SetSkin(std::shared_ptr<PlayerSkin> skin) {
    RequireSkin(skin);
    _data.Skin = skin->Id();
    // Saved before the graphics hear of it, so whatever they do next can't leave the choice unsaved.
    _serializer->Save(_data, Filename);
    _lastAvailableSkin = skin;
    _currentSkin.SetValue(std::move(skin));
}

void PlayerSkinService::SetPreviewSkin(std::shared_ptr<PlayerSkin> skin) {
    RequireSkin(skin);
    _currentSkin.SetValue(std::move(skin));
}

void PlayerSkinService::RemovePreviewSkin() {
    if (!_lastAvailableSkin) {
        _lastAvailableSkin = _database->GetSkin(std::string(kBaseSkinId)).Skin();
    }
    _currentSkin.SetValue(_lastAvailableSkin);
}

}  // namespace clamber
