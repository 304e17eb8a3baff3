#pragma once

#include <string>

// A data folder of its own for the game under measurement, as a returning player leaves it: the age stored (the
// game goes straight to the menu) and the notices of a first visit seen, by one headless run made here.
// Removed when destroyed.
class GameDataFolder {
public:
    // `game`: the clamber executable. Throws std::runtime_error when the first run doesn't reach the menu.
    GameDataFolder(const std::string& game, const std::string& name);
    ~GameDataFolder();
    GameDataFolder(const GameDataFolder&) = delete;
    GameDataFolder& operator=(const GameDataFolder&) = delete;

    const std::string& path() const { return _path; }

    // What the game logs once its start screen first takes a tap.
    static constexpr const char* kInteractiveLine = "Start screen interactive after ";

private:
    std::string _path;
};
