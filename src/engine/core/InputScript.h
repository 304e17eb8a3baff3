#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Input.h"

namespace engine {

// Scripted input for the headless engine, replays and tests. A script is text, one event per line:
//   <frame> <action> [arguments]      (frames count from 1 up to kMaxFrame; '#' starts a comment)
//   down X Y | up X Y | move X Y      the primary pointer, in window pixels
//   tap [X Y]                         down at that frame, up at the next (default: the screen centre)
//   key NAME                          press at that frame, release at the next (NAME: Space, Escape, …)
//   keydown NAME | keyup NAME
class InputScript {
public:
    struct Event {
        int64_t frame;
        enum class Kind { Pointer, Key } kind;
        PointerPhase phase;
        glm::vec2 position;
        Key key;
        bool down;
    };

    // The last frame a script may name: a billion frames is over six months at 60 frames a second, and
    // keeps the frame after it (a tap's release) well inside int64_t.
    static constexpr int64_t kMaxFrame = 1'000'000'000;

    // Throws GameError naming the origin and the line for anything it can't read. LoadFile also refuses
    // a folder or a file it can't read.
    static InputScript Parse(const std::string& text, const std::string& origin, glm::vec2 screenCentre);
    static InputScript LoadFile(const std::string& path, glm::vec2 screenCentre);

    const std::vector<Event>& events() const { return _events; }

private:
    std::vector<Event> _events;  // in frame order
};

// Feeds a script's events into the engine's Input at the start of their frames.
class InputScriptPlayer : public EngineSystem {
public:
    explicit InputScriptPlayer(InputScript script) : _script(std::move(script)) {}
    void OnPlatformEvents() override;
    bool finished() const { return _next >= _script.events().size(); }

private:
    InputScript _script;
    size_t _next = 0;
};

bool ParseKeyName(const std::string& name, Key& key);
// The name a script spells the key with.
const char* KeyName(Key key);

}  // namespace engine
