/*
 * Runs the whole game inside a test: it gives each test its own data folder, assembles the engine
 * over the game's catalogue and the fixture levels, and steps it by fixed frames. Tests look at
 * the running game through the bootstrap scene's container, from which the application state
 * machine and, inside it, the game state machine are reached. Saved values are read separately
 * from the files in the data folder. Launch() must have run before any method that steps the
 * engine or looks into its scenes.
 */
#include "HeadlessGame.h"

#include <unistd.h>

#include "app/composition/Application.h"
#include "app/composition/BootstrapInstaller.h"
#include "app/game_states/LoadedMainGameMode.h"
#include "app/states/AppStateGame.h"
#include "app/states/IAppStateService.h"
#include "common/IGameScenesProvider.h"
#include "common/state_machine/AsyncStateMachine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/TypeName.h"
#include "engine/data/SceneLoader.h"
#include "engine/localization/Localization.h"
#include "engine/platform/DataFolder.h"
#include "level/runtime/GameSceneInstaller.h"
#include "level/runtime/IMainGameMode.h"
#include "meta/AchievementsProgressFormat.h"
#include "meta/LevelsStatusData.h"
#include "meta/PaymentServiceData.h"
#include "meta/YoungModeServiceData.h"
#include "platform/YoungModeService.h"
#include "player/Player.h"

namespace clamber::testing {
namespace {

// Each frame advances the game by the same step whatever the real time taken, so frame limits are
// game time: 600 frames are 10 seconds.
constexpr float kFrame = 1.0f / 60.0f;

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

// Parameterised tests have slashes in their names, which would otherwise make nested folders:
// "A/B" and "C/0" become "A_B_C_0". It needs a running test, since the name comes from
// current_test_info().
std::filesystem::path FolderOfThisTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    // The process id keeps apart the same test run at once from two build folders.
    return std::filesystem::temp_directory_path() / ("clamber_flow_" + std::to_string(getpid()) + "_" + name);
}

std::string StateName(IAsyncStateHandler* state) {
    if (state == nullptr) {
        return "";
    }
    // Dereferencing gives typeid the object's dynamic type; the pointer itself would name only the
    // interface.
    return engine::PlainTypeName(typeid(*state));
}

}  // namespace

// `dataFolder` is declared before `_saves` in the class, so it is ready when `_saves` is built
// from it. The folder is emptied first because a process id can come round again and leave old
// saves in the way.
HeadlessGame::HeadlessGame() : dataFolder(FolderOfThisTest()), _saves(dataFolder) {
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    engine::DataFolder::SetOverride(dataFolder.string());
    engine::Random::InitState(engine::Random::kDefaultSeed);
    engine::LoadLayersFile(SourcePath("assets/layers.json"));
}

// The engine goes first, while the override still points at the test's folder, so a write made
// during shutdown lands there and not in the default data folder. The folder is removed last.
HeadlessGame::~HeadlessGame() {
    _engine.reset();
    engine::DataFolder::SetOverride("");
    std::filesystem::remove_all(dataFolder);
}

void HeadlessGame::Launch() {
    _engine = std::make_unique<engine::Engine>();
    engine::EngineOptions options;
    options.catalogue = SourcePath("assets/catalogue.json");
    options.moreCatalogues = {SourcePath("tests/fixtures/flow/catalogue.json")};
    _parts = AssembleGame(*_engine, options);
    engine::Localization::Current().LoadTerms(SourcePath("assets/localization/terms.csv"));
}

// The old engine is destroyed before Launch() because make_unique would otherwise build the new
// one while the old still lives. References into the old scenes or container are dangling
// afterwards, while the data folder stays as it was.
void HeadlessGame::Relaunch() {
    _engine.reset();
    _log.Clear();
    Launch();
}

void HeadlessGame::StoreAge(int32_t age) {
    _saves.Save(YoungModeServiceData{age}, YoungModeService::Filename);
}

void HeadlessGame::RunFrames(int frames) {
    _engine->RunFrames(frames, kFrame);
}

// The condition is checked once more after the last frame, so one that comes true on frame
// `maxFrames` still counts, and a limit of 0 checks without running a frame. The exception names
// both states to show where the game got stuck.
void HeadlessGame::RunUntil(const std::function<bool()>& done, const std::string& what, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return;
        }
        _engine->RunFrame(kFrame);
    }
    if (!done()) {
        throw std::runtime_error("still waiting for " + what + " after " + std::to_string(maxFrames) +
                                 " frames (app state " + AppState() + ", game state " + GameState() + ")");
    }
}

// The container belongs to the bootstrap scene, so Resolve() and the state queries built on it
// throw until that scene is loaded.
engine::Container& HeadlessGame::Root() {
    for (const auto& scene : _engine->scenes().scenes()) {
        if (auto* bootstrap = scene->FindObjectOfType<BootstrapInstaller>()) {
            return bootstrap->Scope();
        }
    }
    throw std::runtime_error("the bootstrap scene is not loaded");
}

std::string HeadlessGame::AppState() {
    auto* machine = dynamic_cast<AsyncStateMachine*>(Resolve<IAppStateService>().get());
    return StateName(machine->currentState());
}

// The game machine lives inside AppStateGame, so in any other application state there is no game
// state to name.
std::string HeadlessGame::GameState() {
    auto* machine = dynamic_cast<AsyncStateMachine*>(Resolve<IAppStateService>().get());
    auto* game = dynamic_cast<AppStateGame*>(machine->currentState());
    if (game == nullptr) {
        return "";
    }
    return StateName(dynamic_cast<AsyncStateMachine&>(game->InnerStateMachine()).currentState());
}

// Settled means that neither machine is changing state. The outer one is asked first; the inner
// one counts only while the application is in AppStateGame.
bool HeadlessGame::Settled() {
    auto* machine = dynamic_cast<AsyncStateMachine*>(Resolve<IAppStateService>().get());
    if (machine->inTransition()) {
        return false;
    }
    auto* game = dynamic_cast<AppStateGame*>(machine->currentState());
    return game == nullptr || !dynamic_cast<AsyncStateMachine&>(game->InnerStateMachine()).inTransition();
}

IMainGameMode& HeadlessGame::Level() {
    return LoadedMainGameMode(*Resolve<IGameScenesProvider>());
}

float HeadlessGame::PlayerX() {
    return Find<Player>().transform().position().x;
}

// Lines beginning "Go to state " share the prefix but are dropped, so "Go to AppStateMenu" is kept
// and "Go to state X" is not.
std::vector<std::string> HeadlessGame::Transitions() const {
    std::vector<std::string> found;
    for (const std::string& line : Lines("Go to ")) {
        if (!line.starts_with("Go to state ")) {
            found.push_back(line);
        }
    }
    return found;
}

std::vector<std::string> HeadlessGame::Lines(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& line : _log.lines()) {
        if (line.text.starts_with(prefix)) {
            found.push_back(line.text);
        }
    }
    return found;
}

// A wallet without a coins entry counts as 0.
int32_t HeadlessGame::SavedCoins() {
    for (const PaymentServiceEntry& entry : _saves.Load<PaymentServiceData>("Currencies").Currencies) {
        if (entry.CurrencyType == ECurrencyType::Coins) {
            return entry.Amount;
        }
    }
    return 0;
}

// Builds a separate LevelsStatusData over the data folder on each call, apart from the one the
// running game uses.
StarsCount HeadlessGame::SavedStars(const std::string& roadmap, int32_t index) {
    return LevelsStatusData(std::make_shared<BinarySerializer>(dataFolder)).GetStars(roadmap, index);
}

// Bytes that cannot be decoded, a record without a list and an unknown id all give 0, so a result
// of 0 does not prove that the achievement was saved.
int32_t HeadlessGame::SavedAchievement(const std::string& id) {
    auto loaded =
        _saves.TryLoadWith<AchievementsProgressData>(kAchievementsProgressKey, [](std::span<const uint8_t> bytes) {
            return DecodeAchievementsProgressData(bytes).value_or(AchievementsProgressData{});
        });
    for (const AchievementData& achievement : loaded.record.Achievements.value_or(std::vector<AchievementData>{})) {
        if (achievement.Id == id) {
            return achievement.Progress;
        }
    }
    return 0;
}

engine::Container& HeadlessGame::LevelScope() {
    for (const auto& scene : _engine->scenes().scenes()) {
        if (auto* level = scene->FindObjectOfType<GameSceneInstaller>()) {
            return level->Scope();
        }
    }
    throw std::runtime_error("no level is loaded");
}

std::string HeadlessGame::SaveFile(const std::string& key) const {
    return (dataFolder / "GameData" / key).string();
}

}  // namespace clamber::testing
