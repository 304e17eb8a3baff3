#pragma once

#include "engine/tasks/Task.h"

namespace clamber {

// A full-screen view, shown and hidden by the screen service.
class IUiScreen {
public:
    virtual ~IUiScreen() = default;
    virtual engine::Task<> InitializeAsync() = 0;
    virtual engine::Task<> Show(bool instantly) = 0;
    virtual engine::Task<> Hide(bool instantly) = 0;
};

}  // namespace clamber
