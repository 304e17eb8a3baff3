#pragma once

namespace engine {

// An entry point started once, right after its container has been built and its build callbacks ran.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

}  // namespace engine
