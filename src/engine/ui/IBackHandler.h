#pragma once

namespace engine {

// The back action of a screen (Escape, the gamepad's east button, a phone's back key). Only the topmost
// canvas's handler is asked; one that does nothing still keeps the screens below from going back.
class IBackHandler {
public:
    virtual ~IBackHandler() = default;
    virtual void OnBack() = 0;
};

}  // namespace engine
