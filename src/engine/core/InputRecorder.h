#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"

namespace engine {

// Writes the input of every frame as an input script (engine/core/InputScript.h): the primary pointer's
// down, move and up with their positions, and key presses and releases, each on the frame the engine counted
// when it arrived. Played back by a headless run of the same scene and seed, the run repeats.
//
// Positions are scaled from the screen they came from to the headless screen (Input::kDefaultScreenSize), so
// a recording made in a window of another size lands on the same places of the picture.
//
// Lines go to "<path>.tmp" as they happen; Finish renames it over `path`, so an existing recording is only
// replaced by a whole one. Add it after every system that feeds the input (the window, an input script).
class InputRecorder : public EngineSystem {
public:
    // `header` lines are written first as comments (what to replay it with). Throws GameError naming the
    // file when it is a folder, its folder doesn't exist, or the temporary file can't be made.
    InputRecorder(std::string path, const std::string& header);
    // A recording that was never finished stays in its temporary file, unless it holds no frame at all.
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    void OnPlatformEvents() override;

    // Ends the recording with the number of frames run and moves it into place. Throws GameError naming the
    // file when it can't be written or moved.
    void Finish();
    bool finished() const { return _finished; }

    const std::string& path() const { return _path; }
    std::string temporaryPath() const { return _path + ".tmp"; }

    // The checks the constructor makes of `path`, for callers that want them before building anything.
    static void CheckPath(const std::string& path);

private:
    std::string _path;
    std::ofstream _out;
    bool _ranAFrame = false;
    bool _finished = false;
};

}  // namespace engine
