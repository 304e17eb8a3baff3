/*
 * Records input as script lines while the engine runs and puts the file in place only on Finish.
 * The constructor opens the temporary file and writes the header, OnPlatformEvents appends each
 * frame's events, and Finish adds the frame count and renames. Without a successful Finish, the
 * destructor removes a recording that saw no frame and otherwise leaves it with a warning.
 */
#include "engine/core/InputRecorder.h"

#include <charconv>
#include <filesystem>
#include <sstream>

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The shortest text that reads back to the same float, so a replay lands on exactly the recorded pixel.
void WriteNumber(std::ostream& out, float value) {
    // Room for any float's shortest form; to_chars adds no terminator, so the length comes from
    // its end pointer.
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof(text), value);
    out.write(text, error == std::errc() ? end - text : 0);
}

const char* ActionOf(PointerPhase phase) {
    switch (phase) {
        case PointerPhase::Down:
            return "down";
        case PointerPhase::Up:
            return "up";
        case PointerPhase::Move:
            return "move";
    }
    return "move";
}

}  // namespace

void InputRecorder::CheckPath(const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        throw GameError(path + ": is a folder, not a file to record into");
    }
    const std::filesystem::path folder = file.parent_path();
    // An empty parent means a bare file name, which belongs to the current directory.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
        throw GameError(path + ": the folder \"" + folder.string() + "\" doesn't exist");
    }
}

InputRecorder::InputRecorder(std::string path, const std::string& header) : _path(std::move(path)) {
    CheckPath(_path);
    _out.open(temporaryPath(), std::ios::out | std::ios::trunc);
    if (!_out) {
        throw GameError(temporaryPath() + ": can't write the recording");
    }
    std::istringstream lines(header);
    for (std::string line; std::getline(lines, line);) {
        _out << "# " << line << "\n";
    }
    _out.flush();
}

InputRecorder::~InputRecorder() {
    if (_finished) {
        return;
    }
    _out.close();
    std::error_code ignored;
    if (!_ranAFrame) {
        std::filesystem::remove(temporaryPath(), ignored);
    } else {
        Log::Warning("The recording was not finished; what it holds is in {}", temporaryPath());
    }
}

void InputRecorder::OnPlatformEvents() {
    // Set even when the frame brings no input, so a quiet run still counts as one worth keeping.
    _ranAFrame = true;
    const Input& input = Engine::Current().input();
    if (input.pointerEvents().empty() && input.keyEvents().empty()) {
        return;
    }
    const int64_t frame = Time::frameCount();
    // A 960x540 window gives a scale of 2, so a click at (100, 50) is written as 200 100. The
    // floor of 1 avoids dividing by a zero screen size.
    const glm::vec2 scale = glm::vec2(Input::kDefaultScreenSize) / glm::max(glm::vec2(input.screenSize()), 1.0f);
    // A script knows only the primary pointer; other fingers are left out.
    for (const PointerEvent& event : input.pointerEvents()) {
        if (event.id != 0) {
            continue;
        }
        _out << frame << ' ' << ActionOf(event.phase) << ' ';
        WriteNumber(_out, event.position.x * scale.x);
        _out << ' ';
        WriteNumber(_out, event.position.y * scale.y);
        _out << '\n';
    }
    for (const KeyEvent& event : input.keyEvents()) {
        _out << frame << (event.down ? " keydown " : " keyup ") << KeyName(event.key) << '\n';
    }
    // A run that crashes still leaves what it did in the temporary file.
    _out.flush();
}

void InputRecorder::Finish() {
    if (_finished) {
        return;
    }
    _out << "# " << Time::frameCount() << " frames\n";
    // Closing flushes what is buffered, so a failed write shows in the stream's state before the
    // rename can replace an earlier recording.
    _out.close();
    if (!_out) {
        throw GameError(temporaryPath() + ": can't write the recording");
    }
    std::error_code error;
    std::filesystem::rename(temporaryPath(), _path, error);
    if (error) {
        throw GameError(_path + ": can't move the recording into place: " + error.message());
    }
    // Set last: if a step above throws, the destructor still treats the recording as unfinished.
    _finished = true;
}

}  // namespace engine
