/*
 * Picks the override or SDL's preference path, creates the folder and throws if it can't be used.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/core/GameError.h"

namespace engine {

std::string DataFolder::Path() {
    std::string path = Override();
    if (path.empty()) {
        char* preferences = SDL_GetPrefPath("Clamber", "Clamber");
        if (preferences == nullptr) {
            throw GameError(std::string("No per-user data folder: ") + SDL_GetError());
        }
        path = preferences;
        // SDL allocated the string, so it is freed once copied.
        SDL_free(preferences);
    }
    std::error_code error;
    // An existing folder is no error; failures land in `error` and become a GameError below.
    std::filesystem::create_directories(path, error);
    if (error || !std::filesystem::is_directory(path)) {
        throw GameError("Can't use the data folder " + path + ": " + error.message());
    }
    return path;
}

}  // namespace engine
