/*
 * Lets callers show a short notice by type and text, with a task they can await.
 */
#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "ui/framework/EPopupMessageType.h"

namespace clamber {

class IPopupMessageService {
public:
    virtual ~IPopupMessageService() = default;
    virtual engine::Task<> ShowMessage(EPopupMessageType type, std::string text) = 0;
};

}  // namespace clamber
