/*
 * Reads a level in binary mode, so that line endings and byte offsets come through as they stand
 * on disk, and leaves writing to the durable replacement that save files use.
 */
#include "LevelFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/GameError.h"
#include "meta/SaveFileIo.h"

namespace clamber {

std::string LevelFile::Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw engine::GameError(file + ": can't read it: " + std::strerror(errno));
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        throw engine::GameError(file + ": can't read it: " + std::strerror(errno));
    }
    return text.str();
}

void LevelFile::Replace(const std::string& file, const std::string& text) {
    SaveFileIo::ReplaceDurably(file, text);
}

}  // namespace clamber
