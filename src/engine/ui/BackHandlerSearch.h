#pragma once

namespace engine {

class IBackHandler;

// Who takes the back key: the topmost active back handler in an interactable branch, canvases from the highest
// sorting order down and inside a canvas the last in drawing order.
class BackHandlerSearch {
public:
    // Null when no canvas has one.
    static IBackHandler* Topmost();
};

}  // namespace engine
