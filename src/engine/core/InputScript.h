#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Input.h"

namespace engine {

// Scripted input for the headless engine, replays and tests. A script is text, one event per line:
//   <frame> <action> [arguments]      (frames count from 1 up to kMaxFrame; '#' starts a comment)
//   down X Y | up X Y | move X Y      the primary pointer, in window pixels
//   tap [X Y]                         down at that frame, up at the next (default: the screen centre)
//   press NAME                        a tap at the centre of the UI element whose object is named NAME, as it
//                                     lies at that frame; the run fails (naming the line) when the element is
//                                     not there to be pressed: missing, inactive, covered, not interactable
//                                     (NAME is the rest of the line, so it may hold spaces)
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
        // A press's element: its position is found when the press comes up. Empty for a pointer at a position.
        std::string target;
        int line = 0;
    };

    // The last frame a script may name: a billion frames is over six months at 60 frames a second, and
    // keeps the frame after it (a tap's release) well inside int64_t.
    static constexpr int64_t kMaxFrame = 1'000'000'000;

    // Throws GameError naming the origin and the line for anything it can't read. LoadFile also refuses
    // a folder or a file it can't read.
    static InputScript Parse(const std::string& text, const std::string& origin, glm::vec2 screenCentre);
    static InputScript LoadFile(const std::string& path, glm::vec2 screenCentre);

    const std::vector<Event>& events() const { return _events; }
    // Where the script came from (its file), for messages.
    const std::string& origin() const { return _origin; }

private:
    std::vector<Event> _events;  // in frame order
    std::string _origin;
};

// Where a named UI element would be pressed (window pixels), or why it can't be. The UI library finds it
// (engine/ui/UiPressLocator.h); the core knows nothing of the UI.
struct PressPoint {
    bool found = false;
    glm::vec2 position{0.0f};
    std::string problem;
};
using PressLocator = std::function<PressPoint(const std::string& name)>;

// Feeds a script's events into the engine's Input at the start of their frames. A press of a named element
// is found with `locate` when its frame comes, and released at the same point on the next frame; one that
// can't be found throws GameError "<origin>:<line>: press NAME: <problem>", which ends the run.
class InputScriptPlayer : public EngineSystem {
public:
    explicit InputScriptPlayer(const InputScript& script, PressLocator locate = {})
        : _origin(script.origin()), _events(script.events()), _locate(std::move(locate)) {}
    void OnPlatformEvents() override;
    bool finished() const { return _next >= _events.size(); }

private:
    glm::vec2 Locate(size_t index);

    std::string _origin;
    // The script's events, with the positions of named presses filled in as they are found.
    std::vector<InputScript::Event> _events;
    PressLocator _locate;
    size_t _next = 0;
};

bool ParseKeyName(const std::string& name, Key& key);
// The name a script spells the key with.
const char* KeyName(Key key);

}  // namespace engine
