#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace clamber {

// clamber-save decode KEY FILE          prints the record stored under KEY as JSON
// clamber-save encode KEY JSON_FILE OUT  writes the record of KEY described by JSON_FILE as a save file, replacing
//                                        OUT whole as the game does (OUT.tmp, flushed, renamed), never in place
// clamber-save check DIR                 reads every file of a GameData folder as the game would and reports each
//                                        as ok, damaged, unreadable or not a save
// Returns the exit code: 0 done, 1 failed (or a damaged or unreadable file found), 2 wrong usage.
int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err);

struct FileCheck {
    enum class EStatus {
        Ok,
        // The game would keep it aside and start that record afresh.
        Damaged,
        // The game would leave it alone and start that record afresh.
        Unreadable,
        // Never read as a save: files the game keeps aside, unfinished saves, folders, the system's own files.
        NotASave,
    };
    std::string name;
    EStatus status;
    std::string detail;                // the record type, or why it is damaged, unreadable or not a save
    std::vector<std::string> repairs;  // Ok: what the game's reader repairs in it
};

// Every file of a GameData folder, by name. Throws GameError only when the folder itself can't be listed.
std::vector<FileCheck> CheckGameDataFolder(const std::filesystem::path& folder);

}  // namespace clamber
