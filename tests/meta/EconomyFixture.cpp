/*
 * Turns short lists of shop entries into real asset files and loads them through the engine's own
 * loader. MakeShop writes one JSON database and passes the fixture itself as the resolver, so skin
 * addresses in it are answered by LoadAsset, which writes and loads one small file per skin.
 * RefuseSaves and AllowSaves block and free the path of a save's temporary file.
 */
#include "EconomyFixture.h"

#include <fstream>

#include "engine/core/GameError.h"
#include "engine/data/SceneLoader.h"
#include "meta/MetaTypes.h"

namespace clamber::testing {

EconomyFixture::EconomyFixture() : serializer(std::make_shared<BinarySerializer>(data.path())) {
    RegisterMetaTypes();
}

std::shared_ptr<engine::Asset> EconomyFixture::LoadAsset(std::string_view address) {
    auto found = _skins.find(address);
    if (found != _skins.end()) {
        return found->second;
    }
    const std::string prefix = "skins/";
    // substr stops at the end of the text, so an address shorter than the prefix simply compares
    // unequal and gets the same error.
    if (address.substr(0, prefix.size()) != prefix) {
        throw engine::GameError("No catalogue entry for address \"" + std::string(address) + "\"");
    }
    std::string id(address.substr(prefix.size()));
    auto skin = engine::LoadDataAssetFile(WriteAsset(id, R"({"type": "PlayerSkin", "_id": ")" + id + R"("})"));
    // One asset per address, as the catalogue hands out: entries that name the same skin share it.
    _skins.emplace(std::string(address), skin);
    return skin;
}

std::shared_ptr<SkinShopDatabase> EconomyFixture::MakeShop(const std::vector<ShopEntry>& entries) {
    std::string text = R"({"type": "SkinShopDatabase", "_skins": [)";
    for (size_t i = 0; i < entries.size(); ++i) {
        const ShopEntry& entry = entries[i];
        text += (i == 0 ? "" : ",");
        text += R"({"_skin": {"asset": "skins/)" + entry.id + R"("}, "_price": )" + std::to_string(entry.price) +
                R"(, "_starsToUnlock": )" + std::to_string(entry.starsToUnlock) + R"(, "_donateSkin": )" +
                (entry.donateSkin ? "true" : "false") + R"(, "_roadmap": ")" + entry.roadmap + R"("})";
    }
    text += "]}";
    auto shop = std::dynamic_pointer_cast<SkinShopDatabase>(
        engine::LoadDataAssetFile(WriteAsset("shop" + std::to_string(_files), text), this));
    if (!shop) {
        throw engine::GameError("Not a skin shop");
    }
    return shop;
}

void EconomyFixture::RefuseSaves(std::string_view key) const {
    std::filesystem::path temporary = FileOf(key);
    temporary += ".tmp";
    // The inner folder keeps the blocking folder from being empty, so a plain remove can't clear
    // it; AllowSaves needs remove_all.
    std::filesystem::create_directories(temporary / "in the way");
}

void EconomyFixture::AllowSaves(std::string_view key) const {
    std::filesystem::path temporary = FileOf(key);
    temporary += ".tmp";
    std::filesystem::remove_all(temporary);
}

std::string EconomyFixture::WriteAsset(const std::string& name, const std::string& text) {
    std::filesystem::path folder = data.path() / "assets";
    std::filesystem::create_directories(folder);
    // The counter rises with every file, so a name used twice still gets its own path; a shop
    // written first becomes shop0-0.json.
    std::string path = (folder / (name + "-" + std::to_string(_files++) + ".json")).string();
    std::ofstream(path) << text;
    return path;
}

}  // namespace clamber::testing
