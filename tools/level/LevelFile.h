#pragma once

#include <string>

namespace clamber {

// A level file's text, read whole and replaced whole.
class LevelFile {
public:
    // Throws GameError "<file>: can't read it: <reason>".
    static std::string Read(const std::string& file);
    // Writes `text` to "<file>.tmp", flushes it to the disk and renames it over the file, so an interrupted write
    // leaves the old file or the new one, never half of one. Throws GameError naming what failed.
    static void Replace(const std::string& file, const std::string& text);
};

}  // namespace clamber
