#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "ui/framework/EPopupMessageType.h"

namespace clamber {

class IPopupMessageView {
public:
    virtual ~IPopupMessageView() = default;
    // Ends when the message has popped in, stayed and gone again (or was cut short by the next one).
    virtual engine::Task<> Show(EPopupMessageType type, std::string message) = 0;
    virtual void Hide() = 0;
};

}  // namespace clamber
