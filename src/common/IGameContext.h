#pragma once

#include <string>

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "engine/tasks/Task.h"

namespace clamber {

// A loaded level as the content loader and the game states see it: set up once, then run, restarted and ended.
class IGameContext {
public:
    virtual ~IGameContext() = default;

    // Each raised once at the end of a won or a lost run.
    virtual engine::IObservable<engine::Unit>& OnWin() = 0;
    virtual engine::IObservable<engine::Unit>& OnLose() = 0;

    virtual engine::Task<> InitializeAsync() = 0;
    virtual void Restart() = 0;
    virtual void RestartFromCheckPoint() = 0;
    // The key the level's checkpoint record is saved under, instead of the scene's name.
    virtual void SetCustomSaveName(std::string name) = 0;
};

}  // namespace clamber
