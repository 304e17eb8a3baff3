#pragma once

#include <string>

#include "engine/reactive/IObservable.h"

namespace clamber {

// Announces an in-level tutorial the first time the player reaches its trigger.
class IIngameTutorialService {
public:
    virtual ~IIngameTutorialService() = default;

    virtual engine::IObservable<std::string>& OnTutorial() = 0;
    virtual void TriggerTutorial(const std::string& tag) = 0;
};

}  // namespace clamber
