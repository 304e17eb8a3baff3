/*
 * Finds the folder to read assets from by looking at the disk. FindAssetsFolder works out the two
 * candidates and ChooseAssetsFolder decides between them, taking both as arguments so that it can
 * be run on any pair of folders.
 */
#include "app/composition/AssetsFolder.h"

#include <SDL.h>

#include "engine/core/GameError.h"

namespace clamber {

AssetsFolder ChooseAssetsFolder(const std::filesystem::path& executableFolder,
                                const std::filesystem::path& sourceAssets) {
    std::filesystem::path installed = executableFolder / "assets";
    // Existence alone decides: even an empty `assets` folder leads to the error below, not to the
    // source tree.
    if (std::filesystem::exists(installed)) {
        if (!std::filesystem::is_regular_file(installed / "catalogue.json")) {
            throw engine::GameError((installed / "catalogue.json").string() +
                                    ": missing from the assets installed beside the executable");
        }
        return {installed.string(), "installed beside the executable"};
    }
    if (!std::filesystem::is_regular_file(sourceAssets / "catalogue.json")) {
        throw engine::GameError("No assets: neither " + installed.string() + " beside the executable nor " +
                                (sourceAssets / "catalogue.json").string() + " in the source tree");
    }
    return {sourceAssets.string(), "the source tree's; none are installed beside the executable"};
}

AssetsFolder FindAssetsFolder() {
    std::filesystem::path executableFolder;
    // SDL may return null; the folder then stays empty and `assets` is looked up relative to the
    // working directory.
    if (char* base = SDL_GetBasePath()) {
        executableFolder = base;
        SDL_free(base);
    }
    return ChooseAssetsFolder(executableFolder, std::filesystem::path(CLAMBER_SOURCE_DIR) / "assets");
}

}  // namespace clamber
