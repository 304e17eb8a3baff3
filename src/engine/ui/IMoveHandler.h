#pragma once

#include <cstdint>

namespace engine {

class Selectable;

enum class MoveDirection : uint8_t { Left, Right, Up, Down };

// A focused control, or a parent of it, that does something of its own with a key move before the focus
// follows it: a wheel that turns with up and down, pages that turn at their edge. Asked on the focused
// object first, then up its UI parents, while it is active and enabled.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    // `from` has the focus; `next` is where it would go, null when nothing lies that way. True keeps the focus
    // where it is.
    virtual bool OnMove(MoveDirection direction, Selectable& from, Selectable* next) = 0;
};

}  // namespace engine
