#pragma once

#include <string>

#include "engine/reactive/IObservable.h"
#include "engine/tasks/Task.h"

namespace clamber {

// The notice that offers the winter roadmap, shown once per installation from the start screen.
class IWinterLevelNotifyService {
public:
    virtual ~IWinterLevelNotifyService() = default;

    // Reads whether the notice was shown; completes at once.
    virtual engine::Task<> InitializeAsync() = 0;
    // Shows the notice unless it was shown before (without waiting for it), and remembers that it was.
    virtual void TryShowPopup() = 0;
    // Hides the current popup, whichever it is.
    virtual void HideDailyRewardScreen() = 0;
    // Asks for the winter roadmap: "Snow" on OnGoWinterRoadmap.
    virtual void ShowWinterRoadmap() = 0;
    virtual engine::IObservable<std::string>& OnGoWinterRoadmap() = 0;
};

}  // namespace clamber
