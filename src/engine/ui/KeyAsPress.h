#pragma once

namespace engine {

// A key's edges in one frame played as a pointer's press and release. Both in one frame: a key held now was let
// go and pressed again; otherwise it was a quick press. Used by the space key's tap and the focus's Enter.
template <class Press, class Release>
void PlayKeyAsPress(bool down, bool up, bool held, Press&& press, Release&& release) {
    if (down && up) {
        if (held) {
            release();
            press();
        } else {
            press();
            release();
        }
    } else if (down) {
        press();
    } else if (up) {
        release();
    }
}

}  // namespace engine
