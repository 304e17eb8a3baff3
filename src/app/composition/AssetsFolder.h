#pragma once

#include <filesystem>
#include <string>

namespace clamber {

// The folder the game's assets are read from, and how it was found (for the log).
struct AssetsFolder {
    std::string path;
    std::string origin;

    // The game's content catalogue, and the roadmaps' levels kept in a catalogue of their own
    // (levels/catalogue.json), so that tests can play the game's screens over fixture levels instead.
    std::string catalogue() const { return path + "/catalogue.json"; }
    std::string levelCatalogue() const { return path + "/levels/catalogue.json"; }
};

// An `assets` folder beside the executable is an installed copy and always wins; only a build with none beside it
// reads the source tree's. An installed copy without its catalogue is an error, never a reason to read another
// copy. Throws GameError naming what is missing.
AssetsFolder ChooseAssetsFolder(const std::filesystem::path& executableFolder,
                                const std::filesystem::path& sourceAssets);

// The same for this executable and the source tree it was built from.
AssetsFolder FindAssetsFolder();

}  // namespace clamber
