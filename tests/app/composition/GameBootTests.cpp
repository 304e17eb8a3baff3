#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/composition/Application.h"
#include "engine/core/Log.h"
#include "meta/BinarySerializer.h"
#include "meta/YoungModeServiceData.h"

namespace clamber {
namespace {

// `clamber` without --scene boots the game itself. Its screens aren't built yet, so the boot goes as far as they
// allow and says which are missing: a first run waits at the age screen, a run with an age stored enters the menu.
TEST(GameBootTest, TheExecutableBootsTheGameAsFarAsItsScreensAllow) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("clamber_game_boot_" + std::to_string(::getpid()));
    struct Case {
        const char* name;
        bool ageStored;
        std::vector<std::string> logged;
        std::vector<std::string> notLogged;
    };
    const Case cases[] = {
        {"first run waits at the age screen",
         false,
         {"Go to AppStateBoot"},
         {"Go to AppStateMenu", "INeutralScreen is not built yet: no scene is set for it"}},
        {"age stored: into the menu, its room and its start screen",
         true,
         {"Go to AppStateBoot", "Go to AppStateMenu"},
         {"INeutralScreen is not built yet: no scene is set for it",
          "ICustomizationScene is not built yet: no scene is set for it",
          "IStartScreen is not built yet: no scene is set for it"}},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(data);
        if (c.ageStored) {
            BinarySerializer(data).Save(YoungModeServiceData{30}, "YoungMode");
        }
        CommandLine line;
        line.headless = true;
        line.frames = 30;
        line.dataDir = data.string();
        engine::LogCapture log;
        std::ostringstream errors;
        EXPECT_EQ(RunApplication(line, errors), 0) << c.name << ": " << errors.str();
        for (const std::string& text : c.logged) {
            EXPECT_EQ(log.Count(text), 1u) << c.name << ": " << text;
        }
        for (const std::string& text : c.notLogged) {
            EXPECT_EQ(log.Count(text), 0u) << c.name << ": " << text;
        }
    }
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace clamber
