#pragma once

#include <string>

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"
#include "ui/framework/IUiScreen.h"

namespace clamber {

// The start screen: the way into the game and every menu.
class IStartScreen : public virtual IUiScreen {
public:
    virtual engine::IObservable<engine::Unit>& OnStartGame() = 0;
    virtual engine::IObservable<engine::Unit>& OnGoToSettings() = 0;
    virtual engine::IObservable<engine::Unit>& OnGoToShop() = 0;
    virtual engine::IObservable<engine::Unit>& OnGoToAchievements() = 0;
    virtual engine::IObservable<engine::Unit>& OnGoToOurGames() = 0;
    virtual engine::IObservable<engine::Unit>& OnGoToLevels() = 0;
    virtual engine::IObservable<engine::Unit>& OnGoToFirstTutorial() = 0;
    // A roadmap name, when the winter notice asks for the winter roadmap.
    virtual engine::IObservable<std::string>& OnGoToSpecificRoadmap() = 0;
};

}  // namespace clamber
