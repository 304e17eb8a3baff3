#include "app/composition/FreshDataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/GameError.h"

namespace clamber {

FreshDataFolder::FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "clamber-run-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder with a name nobody else holds, readable by this user only.
    if (mkdtemp(buffer.data()) == nullptr) {
        throw engine::GameError("can't make a data folder for this run in " + pattern + ": " + std::strerror(errno));
    }
    _path = buffer.data();
}

FreshDataFolder::~FreshDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace clamber
