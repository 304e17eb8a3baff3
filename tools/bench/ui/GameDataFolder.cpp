#include "GameDataFolder.h"

#include <filesystem>
#include <stdexcept>

#include "ChildProcess.h"
#include "meta/BinarySerializer.h"
#include "meta/YoungModeServiceData.h"

GameDataFolder::GameDataFolder(const std::string& game, const std::string& name)
    : _path((std::filesystem::temp_directory_path() / name).string()) {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
    // What the age screen stores once an age is chosen.
    clamber::BinarySerializer(_path).Save(clamber::YoungModeServiceData{30}, "YoungMode");
    // The first visit of the menu offers a notice over the start screen, once.
    ChildProcess first({game, "--headless", "--data-dir", _path, "--frames", "300"});
    if (!first.WaitForLine(kInteractiveLine, 60)) {
        throw std::runtime_error(game + " never showed its start screen with " + _path);
    }
    while (first.ReadLine(60)) {
    }
}

GameDataFolder::~GameDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
