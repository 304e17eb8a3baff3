#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ReferenceProgram.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetResolver.h"
#include "meta/BinarySerializer.h"
#include "meta/SkinShopDatabase.h"

namespace clamber::testing {

// One shop entry as a designer would write it.
struct ShopEntry {
    std::string id;
    int32_t price = 0;
    int32_t starsToUnlock = 0;
    bool donateSkin = false;
    std::string roadmap = "Jungle";
};

// A temporary data folder with its serializer, and skin databases loaded from small asset files.
class EconomyFixture : public engine::IAssetResolver {
public:
    EconomyFixture();

    std::shared_ptr<engine::Asset> LoadAsset(std::string_view address) override;
    // Entries name their skins by id; the first should be "skin_base".
    std::shared_ptr<SkinShopDatabase> MakeShop(const std::vector<ShopEntry>& entries);
    std::filesystem::path FileOf(std::string_view key) const { return serializer->GetFilePath(key); }
    // Makes every save of `key` fail, as a full disk would, until AllowSaves: a folder stands where the save's
    // temporary file must go.
    void RefuseSaves(std::string_view key) const;
    void AllowSaves(std::string_view key) const;

    engine::Engine engine;
    TemporaryFolder data;
    std::shared_ptr<BinarySerializer> serializer;

private:
    std::string WriteAsset(const std::string& name, const std::string& text);

    std::map<std::string, std::shared_ptr<engine::Asset>, std::less<>> _skins;
    int _files = 0;
};

}  // namespace clamber::testing
