#pragma once

#include <cstdint>
#include <string>

#include "ScreenDoubles.h"
#include "app/support/HeadlessGame.h"
#include "ui/framework/LoadingScreenService.h"

namespace clamber::testing {

// The game as the executable runs it, headless: the bootstrap of tests/fixtures/flow (the game's installers, with
// screen doubles for the screens and popups, a logging loading screen and the customization room), over the
// game's catalogue joined by the fixture levels, in a data folder of its own.
class GameJourney : public HeadlessGame {
protected:
    GameJourney();

    void Launch() override;
    // Opens the bootstrap scene; runs until the boot's first transition has ended.
    void Boot();
    // Boot() with an adult's age stored: the menu's start screen is up afterwards.
    void BootToMenu();

    // Presses and releases the primary pointer in the middle of the screen: two frames.
    void Tap();

    // The run begins with the first tap; a tap just before the spikes clears them.
    void StartRun();
    void PlayToWin();
    void PlayToLose();
    // Menu → the roadmap screen of `roadmap` → level `level`, until the HUD is up.
    void StartLevelFromMenu(const std::string& roadmap, int32_t level);
};

}  // namespace clamber::testing
