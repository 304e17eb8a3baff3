#pragma once

namespace engine {

// An entry point called once a frame, in the update moment, for as long as its container lives.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

}  // namespace engine
