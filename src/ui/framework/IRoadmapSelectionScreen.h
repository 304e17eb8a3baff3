#pragma once

#include <string>

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The choice between the roadmaps.
class IRoadmapSelectionScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnBack() = 0;
    // "Jungle" or "Snow".
    virtual engine::IObservable<std::string>& OnRoadmapRequest() = 0;
};

}  // namespace clamber
