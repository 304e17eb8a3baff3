#pragma once

#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace clamber {

// Two facts about the first tutorial: whether the player was offered it and whether they completed it. Each goes
// from false to true once.
class ITutorialCompletionService {
public:
    virtual ~ITutorialCompletionService() = default;

    virtual engine::IReadOnlyReactiveProperty<bool>& IsCompleted() = 0;
    virtual engine::IReadOnlyReactiveProperty<bool>& IsNotified() = 0;
    // Each writes the file, then sets its value; a failed save throws and changes nothing.
    virtual void MarkCompleted() = 0;
    virtual void MarkNotified() = 0;
};

}  // namespace clamber
