/*
 * Gathers pushed events into per-frame lists and edge flags, beside held state that lasts across
 * frames. BeginFrame has to come before a frame's pushes, or it would wipe them.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::BeginFrame() {
    _pointerEvents.clear();
    _keyEvents.clear();
    _keysDown.fill(false);
    _keysUp.fill(false);
    _pointerDown = false;
    _pointerUp = false;
}

void Input::PushPointer(PointerPhase phase, int32_t id, glm::vec2 position) {
    _pointerEvents.push_back({phase, id, position});
    // Other pointers change only the event list and the held count.
    if (id != 0) {
        if (phase == PointerPhase::Down) {
            ++_heldPointers;
        } else if (phase == PointerPhase::Up && _heldPointers > 0) {
            --_heldPointers;
        }
        return;
    }
    _pointerPosition = position;
    if (phase == PointerPhase::Down && !_pointerHeld) {
        _pointerHeld = true;
        _pointerDown = true;
        ++_heldPointers;
    } else if (phase == PointerPhase::Up && _pointerHeld) {
        _pointerHeld = false;
        _pointerUp = true;
        if (_heldPointers > 0) {
            --_heldPointers;
        }
    }
}

void Input::PushKey(Key key, bool down) {
    _keyEvents.push_back({key, down});
    size_t i = Index(key);
    // A repeated press is still listed as an event but raises no new edge; a press and release
    // within one frame set both flags.
    if (down && !_keys[i]) {
        _keysDown[i] = true;
    } else if (!down && _keys[i]) {
        _keysUp[i] = true;
    }
    _keys[i] = down;
}

}  // namespace engine
