#pragma once

#include <string>

namespace engine {

// The per-user folder where the game keeps its files: SDL's preference path for the game, unless the
// command line (`--data-dir`) chose another.
class DataFolder {
public:
    // Created if missing. Throws GameError when there is no usable folder.
    static std::string Path();
    static void SetOverride(std::string path) { Override() = std::move(path); }

private:
    static std::string& Override() {
        static std::string path;
        return path;
    }
};

}  // namespace engine
