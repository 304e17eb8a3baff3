#pragma once

#include <string>

#include "common/LevelRequest.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// One roadmap's level cards.
class IRoadmapScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<LevelRequest>& OnLevelRequested() = 0;
    virtual engine::IObservable<engine::Unit>& OnBack() = 0;
    // The roadmap whose cards the next Show builds.
    virtual IRoadmapScreen& SetRoadmap(const std::string& roadmap) = 0;
};

}  // namespace clamber
