/*
 * Turns the scenes provider's current context into the level's controller, with separate errors
 * for no level and for a level of another kind, so callers need no null check.
 */
#include "app/game_states/LoadedMainGameMode.h"

#include "common/IGameScenesProvider.h"
#include "engine/core/GameError.h"
#include "level/runtime/IMainGameMode.h"

namespace clamber {

IMainGameMode& LoadedMainGameMode(IGameScenesProvider& gameScenesProvider) {
    IGameContext* context = gameScenesProvider.CurrentContext();
    if (context == nullptr) {
        throw engine::GameError("No level is loaded");
    }
    auto* mode = dynamic_cast<IMainGameMode*>(context);
    if (mode == nullptr) {
        throw engine::GameError("The loaded level's controller is no IMainGameMode");
    }
    return *mode;
}

}  // namespace clamber
