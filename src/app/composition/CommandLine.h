#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/serialization/DateTime.h"

namespace clamber {

// The development options of the `clamber` executable. The game itself reads no configuration:
// without options it boots into the game.
struct CommandLine {
    std::string scene;       // --scene ADDRESS|FILE.json: open one scene on its own
    bool headless = false;   // --headless: no window, virtual clock
    int64_t frames = -1;     // --frames N: stop after N frames (-1: until quit)
    std::string screenshot;  // --screenshot FILE.png: after the last frame
    // --size WxH: the offscreen picture's size in pixels (headless runs and screenshots); none: 1920x1080
    std::optional<glm::ivec2> size;
    std::string language;          // --language NAME: the display language, a column of the terms table
    std::string dataDir;           // --data-dir DIR: instead of the per-user data folder
    std::optional<uint32_t> seed;  // --seed N
    std::string input;             // --input SCRIPT
    std::string record;            // --record FILE: the run's input, as a script that replays it
    std::string trace;             // --trace NAME
    std::string expect;            // --expect win|lose|portal: how the first run must end
    // --now 2027-01-05T10:00:00: the game's clock starts at this local time instead of the system's
    std::optional<engine::DateTime> now;
    bool help = false;

    // Throws engine::GameError with a message for the user.
    static CommandLine Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

}  // namespace clamber
