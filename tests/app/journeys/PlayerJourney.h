#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "app/support/HeadlessGame.h"

namespace engine {
class Text;
}

namespace clamber::testing {

// The game as a player meets it, headless at 1920x1080: the game's own bootstrap with its real screens, popups,
// loading screen, toasts and house ads, over the fixture levels. The player acts only by pressing named UI
// elements where they lie, through the locator that input scripts' `press NAME` lines use.
class PlayerJourney : public HeadlessGame {
protected:
    PlayerJourney();
    ~PlayerJourney() override;

    void Launch() override;
    // Opens the game's bootstrap; runs until the boot's first transition has ended and the loading screen is gone.
    void Boot();
    // Boot() with an adult's age stored, then "later" on the winter notice if the start screen shows it (once per
    // installation): the start screen is the player's afterwards.
    void BootToMenu();

    // Runs frames until a player's tap could press the element named `name`, then taps its centre as a script's
    // press line does: down on one frame, up on the next. Fails naming the last problem after `maxFrames`.
    void Press(const std::string& name, int maxFrames = 600);
    // Puts a finger on the middle of the element named `name`, moves it by `offset` window pixels (y down) over
    // a few frames, holds it still until it has stopped, and lifts it.
    void Drag(const std::string& name, glm::vec2 offset);
    // Runs frames until the element named `name` can be pressed.
    void WaitForPressable(const std::string& name, int maxFrames = 600);

    // What the text at `idPath` of a loaded scene ("win/panel/safe/frame/reward") shows; throws when it is hidden.
    std::string TextOf(const std::string& idPath);

    // Start screen → roadmap selection → the roadmap's button `roadmap` ("jungle") → the card of `level`, until
    // the HUD is up.
    void StartLevelFromItsCard(const std::string& roadmap, int32_t level);
    // From the HUD: the level's first press on its touch area starts the run, one just before the spikes clears
    // them; until the win screen is up.
    void PlayToWin();
    // Whether an object named `name` is shown and, given a `part`, its child of that name too (a card's stars,
    // the chest's lid).
    bool Shows(const std::string& name, const std::string& part = "");
    // The wallet as a player who has saved up `coins` coins left it.
    void StoreCoins(int32_t coins);

private:
    glm::vec2 CentreOf(const std::string& name);
};

}  // namespace clamber::testing
