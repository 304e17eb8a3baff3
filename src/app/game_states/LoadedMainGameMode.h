#pragma once

namespace clamber {

class IGameScenesProvider;
class IMainGameMode;

// The loaded level's controller, for the game states; throws GameError when no level is loaded or its controller
// is not a MainGameMode.
IMainGameMode& LoadedMainGameMode(IGameScenesProvider& gameScenesProvider);

}  // namespace clamber
