#pragma once

#include "engine/tasks/Task.h"

namespace clamber {

// The controller of a scene that must be set up once after it loads (the customization room, the loading screen).
class ISpecialScene {
public:
    virtual ~ISpecialScene() = default;
    virtual engine::Task<> InitializeAsync() = 0;
};

}  // namespace clamber
