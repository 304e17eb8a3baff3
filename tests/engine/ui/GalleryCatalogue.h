/*
 * Reads a JSON list of addresses, kinds and files into a map, then answers asset requests by
 * running the loader registered for the entry's kind. Constructing the object makes it the current
 * resolver and destroying it sets that back to null, so it must outlive the loads that go through
 * it. Each loader is handed this resolver along with the file path.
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

// Addresses of a catalogue-format fixture, files relative to the assets folder: the gallery's real art without
// the game's catalogue. Loaded assets are shared while held, as in the game.
class GalleryCatalogue final : public IAssetResolver {
public:
    GalleryCatalogue() {
        std::ifstream in(std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/ui/gallery_catalogue.json");
        const nlohmann::json document = nlohmann::json::parse(in);
        for (const auto& entry : document.at("entries")) {
            _entries[entry.at("address").get<std::string>()] = {entry.at("kind").get<std::string>(),
                                                                assets() + entry.at("file").get<std::string>()};
        }
        // Comes after the parsing: if that throws, the destructor never runs, and a pointer
        // registered earlier would be left dangling.
        SetCurrent(this);
    }
    ~GalleryCatalogue() override { SetCurrent(nullptr); }

    static std::string assets() { return std::string(CLAMBER_SOURCE_DIR) + "/assets/"; }
    std::string FileOf(const std::string& address) const { return _entries.at(address).file; }

    std::shared_ptr<Asset> LoadAsset(std::string_view address) override {
        std::string key(address);
        // A key not seen before gets an empty weak_ptr here, so a first request and a released
        // asset both go on to a fresh load.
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

}  // namespace engine::testing
