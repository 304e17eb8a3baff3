#include "GameJourney.h"

#include "engine/content/ContentSystem.h"
#include "ui/framework/LoadingScreenService.h"

namespace clamber::testing {
namespace {

// Where a tap clears the spikes of the fixture level (its replay taps there).
constexpr float kJumpX = -21.8f;

}  // namespace

GameJourney::GameJourney() {
    Launch();
}

void GameJourney::Launch() {
    HeadlessGame::Launch();
    RegisterScreenDoubles();
}

void GameJourney::Boot() {
    Content().LoadScene("flow/bootstrap");
    RunUntil(
        [this] {
            auto loading = std::dynamic_pointer_cast<LoadingScreenService>(Resolve<ILoadingScreenService>());
            return AppState() != "" && Settled() && loading->counter() == 0 && !loading->onScreen();
        },
        "the boot's first transition");
}

void GameJourney::BootToMenu() {
    StoreAge(30);
    Boot();
    RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
}

void GameJourney::Tap() {
    const glm::vec2 centre = glm::vec2(Engine().input().screenSize()) * 0.5f;
    Engine().input().PushPointer(engine::PointerPhase::Down, 0, centre);
    RunFrames(1);
    Engine().input().PushPointer(engine::PointerPhase::Up, 0, centre);
    RunFrames(1);
}

// A level scene loaded in the frame the HUD came back (a segment behind a portal) hears touches once its touch
// panel has started, from the frame after the next.
void GameJourney::StartRun() {
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); }, "the HUD");
    RunFrames(2);
    Tap();
}

void GameJourney::PlayToWin() {
    StartRun();
    // Where the fixture's replay jumps: the spikes stand at -24 (the player runs left).
    RunUntil([this] { return PlayerX() <= kJumpX; }, "the run to the spikes");
    Tap();
    RunUntil([this] { return ScreenIs<IWinScreen>(); }, "the win screen");
}

void GameJourney::PlayToLose() {
    StartRun();
    RunUntil([this] { return ScreenIs<ILoseScreen>(); }, "the lose screen");
}

void GameJourney::StartLevelFromMenu(const std::string& roadmap, int32_t level) {
    Screen<StartScreenDouble>().goToLevels.OnNext();
    RunUntil([this] { return ScreenIs<IRoadmapSelectionScreen>(); }, "the roadmap selection");
    Screen<RoadmapSelectionScreenDouble>().roadmapRequest.OnNext(roadmap);
    RunUntil([this] { return ScreenIs<IRoadmapScreen>(); }, "the roadmap screen");
    Screen<RoadmapScreenDouble>().levelRequested.OnNext(LevelRequest(roadmap, level));
    RunUntil([this] { return ScreenIs<IMainGameModeScreen>(); },
             "the HUD of " + roadmap + " level " + std::to_string(level));
}

}  // namespace clamber::testing
