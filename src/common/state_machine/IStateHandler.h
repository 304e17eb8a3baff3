#pragma once

namespace clamber {

// A state of a synchronous machine: entering and leaving run to completion at once.
class IStateHandler {
public:
    virtual ~IStateHandler() = default;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

}  // namespace clamber
