#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "engine/tasks/Task.h"

namespace clamber {

// A dialog above the current screen, shown and hidden by the popup service.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual engine::Task<> InitializeAsync() = 0;
    virtual engine::Task<> Show() = 0;
    virtual engine::Task<> Hide() = 0;
    // Fires when the popup asks to be closed.
    virtual engine::IObservable<engine::Unit>& OnClosed() = 0;
};

}  // namespace clamber
