#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace clamber {

// clamber-save decode KEY FILE          prints the record stored under KEY as JSON
// clamber-save encode KEY JSON_FILE OUT  writes the record of KEY described by JSON_FILE as a save file
// clamber-save check DIR                 decodes every file of a GameData folder, reporting each as ok or damaged
// Returns the exit code: 0 done, 1 failed (or a damaged file found), 2 wrong usage.
int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err);

struct FileCheck {
    std::string name;
    enum class Status { Ok, Damaged, Skipped } status;
    std::string detail;  // the record type, the reason it is damaged, or why it was skipped
};

// Every file of a GameData folder, by name.
std::vector<FileCheck> CheckGameDataFolder(const std::filesystem::path& folder);

}  // namespace clamber
