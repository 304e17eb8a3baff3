#include "engine/core/InputScript.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr std::pair<const char*, Key> kKeyNames[] = {
    {"Space", Key::Space},   {"Escape", Key::Escape}, {"Enter", Key::Enter},
    {"Backspace", Key::Backspace}, {"Left", Key::Left},     {"Right", Key::Right},
    {"Up", Key::Up},         {"Down", Key::Down},     {"F11", Key::F11},
    {"F12", Key::F12},       {"GamepadSouth", Key::GamepadSouth}, {"GamepadEast", Key::GamepadEast}};

}  // namespace

bool ParseKeyName(const std::string& name, Key& key) {
    for (const auto& [text, value] : kKeyNames) {
        if (name == text) {
            key = value;
            return true;
        }
    }
    return false;
}

InputScript InputScript::Parse(const std::string& text, const std::string& origin, glm::vec2 screenCentre) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        int64_t frame = 0;
        std::string action;
        if (!(words >> frame)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) {
                continue;
            }
            throw GameError(origin + ":" + std::to_string(lineNumber) + ": expected \"<frame> <action>\"");
        }
        auto fail = [&](const std::string& problem) {
            throw GameError(origin + ":" + std::to_string(lineNumber) + ": " + problem);
        };
        if (frame < 1) {
            fail("frames count from 1");
        }
        if (!(words >> action)) {
            fail("missing action");
        }
        auto readPosition = [&](bool optional) {
            glm::vec2 position = screenCentre;
            if (!(words >> position.x)) {
                if (!optional) {
                    fail(action + " needs X Y");
                }
                return screenCentre;
            }
            if (!(words >> position.y)) {
                fail(action + " needs X Y");
            }
            return position;
        };
        auto readKey = [&]() {
            std::string name;
            Key key{};
            if (!(words >> name) || !ParseKeyName(name, key)) {
                fail("unknown key \"" + name + "\"");
            }
            return key;
        };
        Event event{frame, Event::Kind::Pointer, PointerPhase::Down, screenCentre, Key::Space, true};
        if (action == "down" || action == "up" || action == "move") {
            event.phase = action == "down" ? PointerPhase::Down : action == "up" ? PointerPhase::Up : PointerPhase::Move;
            event.position = readPosition(false);
            script._events.push_back(event);
        } else if (action == "tap") {
            event.position = readPosition(true);
            script._events.push_back(event);
            event.frame = frame + 1;
            event.phase = PointerPhase::Up;
            script._events.push_back(event);
        } else if (action == "key" || action == "keydown" || action == "keyup") {
            event.kind = Event::Kind::Key;
            event.key = readKey();
            event.down = action != "keyup";
            script._events.push_back(event);
            if (action == "key") {
                event.frame = frame + 1;
                event.down = false;
                script._events.push_back(event);
            }
        } else {
            fail("unknown action \"" + action + "\"");
        }
        std::string extra;
        if (words >> extra) {
            fail("unexpected \"" + extra + "\"");
        }
    }
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

InputScript InputScript::LoadFile(const std::string& path, glm::vec2 screenCentre) {
    std::ifstream stream(path);
    if (!stream) {
        throw GameError(path + ": can't open the input script");
    }
    std::stringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), path, screenCentre);
}

void InputScriptPlayer::OnPlatformEvents() {
    Input& input = Engine::Current().input();
    const auto& events = _script.events();
    while (_next < events.size() && events[_next].frame <= Time::frameCount()) {
        const InputScript::Event& event = events[_next++];
        if (event.kind == InputScript::Event::Kind::Pointer) {
            input.PushPointer(event.phase, 0, event.position);
        } else {
            input.PushKey(event.key, event.down);
        }
    }
}

}  // namespace engine
