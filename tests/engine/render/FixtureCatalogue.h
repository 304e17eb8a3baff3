/*
 * Reads a JSON list of addresses into kinds and file paths and makes itself the current asset
 * resolver for as long as it lives. A load returns the copy still in use if there is one, and
 * otherwise runs the loader registered for the entry's kind, passing this resolver along for
 * whatever else that loader needs.
 */
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameError.h"
#include "engine/data/AssetLoaders.h"
#include "engine/data/AssetResolver.h"

namespace engine::testing {

// Resolves addresses through a catalogue-format fixture whose files are relative to the assets folder, so
// render tests load the real art without the game's catalogue. Loaded assets are shared, as in the game.
class FixtureCatalogue final : public IAssetResolver {
public:
    explicit FixtureCatalogue(const std::string& fixture) {
        std::ifstream in(fixture);
        nlohmann::json document = nlohmann::json::parse(in);
        for (const auto& entry : document.at("entries")) {
            _entries[entry.at("address").get<std::string>()] = {entry.at("kind").get<std::string>(),
                                                                assets() + entry.at("file").get<std::string>()};
        }
        SetCurrent(this);
    }
    // Leaves no resolver set instead of putting back an earlier one, so only one fixture should be
    // alive at a time.
    ~FixtureCatalogue() override { SetCurrent(nullptr); }

    static std::string assets() { return std::string(CLAMBER_SOURCE_DIR) + "/assets/"; }
    std::string FileOf(const std::string& address) const { return _entries.at(address).file; }

    std::shared_ptr<Asset> LoadAsset(std::string_view address) override {
        std::string key(address);
        // An address not seen before gets an empty weak pointer here, which locks to null and
        // falls through to the lookup. The cache keeps nothing alive: once the last user lets go,
        // the next call loads the file again.
        if (auto held = _loaded[key].lock()) {
            return held;
        }
        auto found = _entries.find(key);
        if (found == _entries.end()) {
            throw GameError("No fixture entry for " + key);
        }
        const AssetLoaders::Loader* loader = AssetLoaders::Instance().Find(found->second.kind);
        if (loader == nullptr) {
            throw GameError("No loader for kind " + found->second.kind);
        }
        std::shared_ptr<Asset> asset = (*loader)(found->second.file, *this);
        asset->SetAddress(key);
        _loaded[key] = asset;
        return asset;
    }

private:
    struct Entry {
        std::string kind;
        std::string file;
    };
    std::map<std::string, Entry> _entries;
    std::map<std::string, std::weak_ptr<Asset>> _loaded;
};

inline std::string GalleryFixture() {
    return std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/render/gallery_catalogue.json";
}

}  // namespace engine::testing
