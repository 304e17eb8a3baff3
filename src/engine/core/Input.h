#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

enum class Key : uint8_t {
    Space,
    Escape,
    Enter,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    F11,
    F12,
    GamepadSouth,
    GamepadEast,
    GamepadDpadUp,
    GamepadDpadDown,
    GamepadDpadLeft,
    GamepadDpadRight,
    // The left stick past its dead zone in a direction: the window turns it into presses and releases.
    GamepadStickUp,
    GamepadStickDown,
    GamepadStickLeft,
    GamepadStickRight,
    Count
};

enum class PointerPhase : uint8_t { Down, Move, Up };

// One pointer event of a frame, in window pixels with (0, 0) at the top left. Mouse and touch both arrive
// as pointers; `id` 0 is the mouse or the first finger.
struct PointerEvent {
    PointerPhase phase;
    int32_t id;
    glm::vec2 position;
};

// One key press or release of a frame, in the order it came.
struct KeyEvent {
    Key key;
    bool down;
};

// What the player did this frame. The platform (window events or an input script) feeds it at the start
// of the frame; everything else reads it.
class Input {
public:
    // The screen without a window (headless runs): the UI's reference resolution.
    static constexpr glm::ivec2 kDefaultScreenSize{1920, 1080};

    // Called by the engine at the start of each frame: forgets last frame's presses and releases.
    void BeginFrame();

    void PushPointer(PointerPhase phase, int32_t id, glm::vec2 position);
    void PushKey(Key key, bool down);
    void SetScreenSize(glm::ivec2 size) { _screenSize = size; }

    const std::vector<PointerEvent>& pointerEvents() const { return _pointerEvents; }
    const std::vector<KeyEvent>& keyEvents() const { return _keyEvents; }
    // The primary pointer (mouse button or first finger): held, pressed this frame, released this frame.
    bool GetPointer() const { return _pointerHeld; }
    bool GetPointerDown() const { return _pointerDown; }
    bool GetPointerUp() const { return _pointerUp; }
    glm::vec2 pointerPosition() const { return _pointerPosition; }
    int32_t pointerCount() const { return _heldPointers; }

    bool GetKey(Key key) const { return _keys[Index(key)]; }
    bool GetKeyDown(Key key) const { return _keysDown[Index(key)]; }
    bool GetKeyUp(Key key) const { return _keysUp[Index(key)]; }

    glm::ivec2 screenSize() const { return _screenSize; }

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    std::vector<PointerEvent> _pointerEvents;
    std::vector<KeyEvent> _keyEvents;
    std::array<bool, static_cast<size_t>(Key::Count)> _keys{};
    std::array<bool, static_cast<size_t>(Key::Count)> _keysDown{};
    std::array<bool, static_cast<size_t>(Key::Count)> _keysUp{};
    glm::vec2 _pointerPosition{0.0f};
    glm::ivec2 _screenSize = kDefaultScreenSize;
    int32_t _heldPointers = 0;
    bool _pointerHeld = false;
    bool _pointerDown = false;
    bool _pointerUp = false;
};

}  // namespace engine
