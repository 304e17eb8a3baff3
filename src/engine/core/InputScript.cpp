/*
 * Turns a text script of timed input into events and plays them into the engine's Input. Parse
 * takes one line at a time, has the small readers check its words, and sorts the result by frame;
 * whatever can't be read ends in a GameError naming the origin and the line. The player walks its
 * own copy of the events forward with _next as the frame count advances. A press by name has no
 * real position until its frame comes: Locate finds it then and writes it into the matching
 * release, so the down must be played before its up.
 */
#include "engine/core/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Read in both directions, by ParseKeyName and KeyName, so names and keys must each stay unique
// here: the first match wins. A key left out can't be scripted and is shown as "?".
constexpr std::pair<const char*, Key> kKeyNames[] = {{"Space", Key::Space},
                                                     {"Escape", Key::Escape},
                                                     {"Enter", Key::Enter},
                                                     {"Backspace", Key::Backspace},
                                                     {"Left", Key::Left},
                                                     {"Right", Key::Right},
                                                     {"Up", Key::Up},
                                                     {"Down", Key::Down},
                                                     {"F11", Key::F11},
                                                     {"F12", Key::F12},
                                                     {"GamepadSouth", Key::GamepadSouth},
                                                     {"GamepadEast", Key::GamepadEast},
                                                     {"GamepadDpadUp", Key::GamepadDpadUp},
                                                     {"GamepadDpadDown", Key::GamepadDpadDown},
                                                     {"GamepadDpadLeft", Key::GamepadDpadLeft},
                                                     {"GamepadDpadRight", Key::GamepadDpadRight},
                                                     {"GamepadStickUp", Key::GamepadStickUp},
                                                     {"GamepadStickDown", Key::GamepadStickDown},
                                                     {"GamepadStickLeft", Key::GamepadStickLeft},
                                                     {"GamepadStickRight", Key::GamepadStickRight}};

// Where a script line came from, for its messages.
struct ScriptLine {
    // Held by reference, so a ScriptLine must not outlive the origin string it was made with.
    const std::string& origin;
    int number;

    // Never returns, which lets the readers below use a value right after the check that guards
    // it.
    [[noreturn]] void Fail(const std::string& problem) const {
        throw GameError(origin + ":" + std::to_string(number) + ": " + problem);
    }
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Accepts whole numbers from 1 to kMaxFrame. The checks run from "not a number" to "too small" to
// "too large", so that each bad word gets the message that fits it.
int64_t ReadFrame(const ScriptLine& at, const std::string& word) {
    const char* end = word.data() + word.size();
    int64_t frame = 0;
    auto [stop, error] = std::from_chars(word.data(), end, frame);
    // A number too big for int64_t still has all its digits consumed, so it passes here and is
    // reported below as beyond the last frame. "12x" stops at the x and fails here.
    if (stop != end || (error != std::errc() && error != std::errc::result_out_of_range)) {
        at.Fail("expected a frame number, not \"" + word + "\"");
    }
    // The sign is tested on the text because an overflowing negative number leaves frame at 0 with
    // an error set. Without that test it would be reported as too large.
    if (word[0] == '-' || (error == std::errc() && frame < 1)) {
        at.Fail("frames count from 1");
    }
    if (error == std::errc::result_out_of_range || frame > InputScript::kMaxFrame) {
        at.Fail("frame " + word + " is beyond the last frame a script may name, " +
                std::to_string(InputScript::kMaxFrame));
    }
    return frame;
}

float ReadCoordinate(const ScriptLine& at, const std::string& word) {
    const char* end = word.data() + word.size();
    float value = 0.0f;
    auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars also reads "inf" and "nan" as floats, so finiteness needs its own test.
    if (stop != end || error != std::errc() || !std::isfinite(value)) {
        at.Fail("bad coordinate \"" + word + "\"");
    }
    return value;
}

// X Y in window pixels; an optional position left out is the screen centre.
glm::vec2 ReadPosition(const ScriptLine& at, const std::string& action, std::span<const std::string> arguments,
                       bool optional, glm::vec2 screenCentre) {
    if (optional && arguments.empty()) {
        return screenCentre;
    }
    if (arguments.empty()) {
        at.Fail(action + " needs X Y");
    }
    // X is read before the count is checked, so "down abc" complains about the bad coordinate and
    // "down 5" about the missing Y. Words after Y are left for Parse to refuse.
    float x = ReadCoordinate(at, arguments[0]);
    if (arguments.size() < 2) {
        at.Fail(action + " needs X Y");
    }
    return {x, ReadCoordinate(at, arguments[1])};
}

Key ReadKey(const ScriptLine& at, const std::string& action, std::span<const std::string> arguments) {
    if (arguments.empty()) {
        at.Fail(action + " needs a key name");
    }
    Key key{};
    if (!ParseKeyName(arguments[0], key)) {
        at.Fail("unknown key \"" + arguments[0] + "\"");
    }
    return key;
}

// The line after its first two words (the frame and the action), without the space around it.
std::string AfterAction(const std::string& line) {
    constexpr const char* kSpace = " \t\r";
    size_t at = 0;
    for (int word = 0; word < 2; ++word) {
        at = line.find_first_not_of(kSpace, at);
        at = at == std::string::npos ? at : line.find_first_of(kSpace, at);
    }
    const size_t first = at == std::string::npos ? at : line.find_first_not_of(kSpace, at);
    if (first == std::string::npos) {
        return "";
    }
    return line.substr(first, line.find_last_not_of(kSpace) + 1 - first);
}

}  // namespace

// Matches the exact spelling, case included, and leaves key untouched when the name is unknown.
bool ParseKeyName(const std::string& name, Key& key) {
    for (const auto& [text, value] : kKeyNames) {
        if (name == text) {
            key = value;
            return true;
        }
    }
    return false;
}

const char* KeyName(Key key) {
    for (const auto& [text, value] : kKeyNames) {
        if (key == value) {
            return text;
        }
    }
    return "?";
}

// Events are appended as their lines are read, but any failure throws, so a caller never receives
// half a script.
InputScript InputScript::Parse(const std::string& text, const std::string& origin, glm::vec2 screenCentre) {
    InputScript script;
    script._origin = origin;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so messages match what an editor shows. Locate also
        // relies on the number to pair a press with its release.
        ++lineNumber;
        // The cut comes before everything else, so a '#' can't be part of a UI object's name.
        // Without one, find gives npos and the whole line is kept.
        const std::string content = line.substr(0, line.find('#'));
        std::vector<std::string> words = Words(content);
        if (words.empty()) {
            continue;
        }
        const ScriptLine at{origin, lineNumber};
        const int64_t frame = ReadFrame(at, words[0]);
        if (words.size() < 2) {
            at.Fail("missing action");
        }
        const std::string& action = words[1];
        // A view into words, which must stay unchanged until the end of this pass.
        const std::span<const std::string> arguments(words.begin() + 2, words.end());
        // How many arguments the action took; any beyond that are refused after the branches.
        size_t used = 0;
        // Starts as a pointer going down at the screen centre, which is what a bare tap needs;
        // each branch changes only what differs.
        Event event{frame, Event::Kind::Pointer, PointerPhase::Down, screenCentre, Key::Space, true, {}, lineNumber};
        if (action == "down" || action == "up" || action == "move") {
            event.phase = action == "down" ? PointerPhase::Down
                          : action == "up" ? PointerPhase::Up
                                           : PointerPhase::Move;
            event.position = ReadPosition(at, action, arguments, false, screenCentre);
            used = 2;
            script._events.push_back(event);
        } else if (action == "tap") {
            event.position = ReadPosition(at, action, arguments, true, screenCentre);
            used = arguments.empty() ? 0 : 2;
            script._events.push_back(event);
            // The same event is reused for the release one frame later: "10 tap" gives a down at
            // 10 and an up at 11.
            event.frame = frame + 1;
            event.phase = PointerPhase::Up;
            script._events.push_back(event);
        } else if (action == "press") {
            event.target = AfterAction(content);
            if (event.target.empty()) {
                at.Fail("press needs the name of a UI object");
            }
            // The name takes the rest of the line, so no argument can be left over.
            used = arguments.size();
            script._events.push_back(event);
            event.frame = frame + 1;
            event.phase = PointerPhase::Up;
            script._events.push_back(event);
        } else if (action == "key" || action == "keydown" || action == "keyup") {
            event.kind = Event::Kind::Key;
            event.key = ReadKey(at, action, arguments);
            used = 1;
            event.down = action != "keyup";
            script._events.push_back(event);
            if (action == "key") {
                event.frame = frame + 1;
                event.down = false;
                script._events.push_back(event);
            }
        } else {
            at.Fail("unknown action \"" + action + "\"");
        }
        if (arguments.size() > used) {
            at.Fail("unexpected \"" + arguments[used] + "\"");
        }
    }
    // Lines may come in any frame order, and releases land a frame after their line. The sort must
    // be stable, so that events of one frame play in the order they were written. The player's
    // forward walk and the early stop in Locate both depend on this order.
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::LoadFile(const std::string& path, glm::vec2 screenCentre) {
    // A folder opens like a file on some systems and then reads as nothing: an empty script, silently.
    std::error_code ignored;
    // The error_code overload doesn't throw. If the path can't be examined the answer is false,
    // and opening the file below reports the problem.
    if (std::filesystem::is_directory(path, ignored)) {
        throw GameError(path + ": is a folder, not an input script");
    }
    std::ifstream stream(path);
    if (!stream) {
        // An empty path is shown as a pair of quotes, so the message doesn't start with a bare
        // colon.
        throw GameError((path.empty() ? "\"\"" : path) + ": can't open the input script");
    }
    std::stringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        throw GameError(path + ": can't read the input script");
    }
    return Parse(text.str(), path, screenCentre);
}

void InputScriptPlayer::OnPlatformEvents() {
    Input& input = Engine::Current().input();
    // Uses <= rather than ==, so events whose frame has already passed are still played, in order,
    // instead of blocking the ones behind them.
    while (_next < _events.size() && _events[_next].frame <= Time::frameCount()) {
        // Moves on before the event is handled, so one that throws in Locate is not played again.
        const size_t index = _next++;
        const InputScript::Event& event = _events[index];
        if (event.kind == InputScript::Event::Kind::Key) {
            input.PushKey(event.key, event.down);
        } else if (!event.target.empty() && event.phase == PointerPhase::Down) {
            input.PushPointer(event.phase, 0, Locate(index));
        } else {
            input.PushPointer(event.phase, 0, event.position);
        }
    }
}

// Finds the element of the press at `index` where it lies now, and lets its release come up at the same point.
glm::vec2 InputScriptPlayer::Locate(size_t index) {
    InputScript::Event& press = _events[index];
    const std::string prefix = _origin + ":" + std::to_string(press.line) + ": press " + press.target + ": ";
    // The locator is optional; a script without named presses plays fine without one.
    if (!_locate) {
        throw GameError(prefix + "there is no UI to press in");
    }
    const PressPoint point = _locate(press.target);
    if (!point.found) {
        throw GameError(prefix + point.problem);
    }
    press.position = point.position;
    for (size_t i = index + 1; i < _events.size() && _events[i].frame <= press.frame + 1; ++i) {
        if (_events[i].line == press.line && _events[i].phase == PointerPhase::Up) {
            _events[i].position = point.position;
            break;
        }
    }
    return point.position;
}

}  // namespace engine
