#include "GameJourney.h"

#include <unistd.h>

#include "app/composition/Application.h"
#include "app/composition/BootstrapInstaller.h"
#include "app/game_states/LoadedMainGameMode.h"
#include "app/states/AppStateGame.h"
#include "app/states/IAppStateService.h"
#include "common/IGameScenesProvider.h"
#include "common/state_machine/AsyncStateMachine.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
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
#include "ui/framework/LoadingScreenService.h"

namespace clamber::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Where a tap clears the spikes of the fixture level (its replay taps there).
constexpr float kJumpX = -21.8f;

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

std::filesystem::path FolderOfThisTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    // The process id keeps two test runs at once (two build trees) out of each other's saves.
    return std::filesystem::temp_directory_path() / ("clamber_flow_" + std::to_string(::getpid()) + "_" + name);
}

std::string StateName(IAsyncStateHandler* state) {
    if (state == nullptr) {
        return "";
    }
    return engine::PlainTypeName(typeid(*state));
}

}  // namespace

GameJourney::GameJourney() : dataFolder(FolderOfThisTest()), _saves(dataFolder) {
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    engine::DataFolder::SetOverride(dataFolder.string());
    engine::Random::InitState(engine::Random::kDefaultSeed);
    engine::LoadLayersFile(SourcePath("assets/layers.json"));
    Launch();
}

void GameJourney::Relaunch() {
    _engine.reset();
    _log.Clear();
    Launch();
}

void GameJourney::Launch() {
    _engine = std::make_unique<engine::Engine>();
    engine::EngineOptions options;
    options.catalogue = SourcePath("assets/catalogue.json");
    options.moreCatalogues = {SourcePath("tests/fixtures/flow/catalogue.json")};
    _parts = AssembleGame(*_engine, options);
    engine::Localization::Current().LoadTerms(SourcePath("assets/localization/terms.csv"));
    RegisterScreenDoubles();
}

GameJourney::~GameJourney() {
    _engine.reset();
    engine::DataFolder::SetOverride("");
    std::filesystem::remove_all(dataFolder);
}

void GameJourney::StoreAge(int32_t age) {
    _saves.Save(YoungModeServiceData{age}, YoungModeService::Filename);
}

void GameJourney::Boot() {
    _parts.content->LoadScene("flow/bootstrap");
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

void GameJourney::RunFrames(int frames) {
    _engine->RunFrames(frames, kFrame);
}

void GameJourney::RunUntil(const std::function<bool()>& done, const std::string& what, int maxFrames) {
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

void GameJourney::Tap() {
    const glm::vec2 centre = glm::vec2(_engine->input().screenSize()) * 0.5f;
    _engine->input().PushPointer(engine::PointerPhase::Down, 0, centre);
    _engine->RunFrame(kFrame);
    _engine->input().PushPointer(engine::PointerPhase::Up, 0, centre);
    _engine->RunFrame(kFrame);
}

engine::Container& GameJourney::Root() {
    for (const auto& scene : _engine->scenes().scenes()) {
        if (auto* bootstrap = scene->FindObjectOfType<BootstrapInstaller>()) {
            return bootstrap->Scope();
        }
    }
    throw std::runtime_error("the bootstrap scene is not loaded");
}

std::string GameJourney::AppState() {
    auto* machine = dynamic_cast<AsyncStateMachine*>(Resolve<IAppStateService>().get());
    return StateName(machine->currentState());
}

std::string GameJourney::GameState() {
    auto* machine = dynamic_cast<AsyncStateMachine*>(Resolve<IAppStateService>().get());
    auto* game = dynamic_cast<AppStateGame*>(machine->currentState());
    if (game == nullptr) {
        return "";
    }
    return StateName(dynamic_cast<AsyncStateMachine&>(game->InnerStateMachine()).currentState());
}

bool GameJourney::Settled() {
    auto* machine = dynamic_cast<AsyncStateMachine*>(Resolve<IAppStateService>().get());
    if (machine->inTransition()) {
        return false;
    }
    auto* game = dynamic_cast<AppStateGame*>(machine->currentState());
    return game == nullptr || !dynamic_cast<AsyncStateMachine&>(game->InnerStateMachine()).inTransition();
}

IMainGameMode& GameJourney::Level() {
    return LoadedMainGameMode(*Resolve<IGameScenesProvider>());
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

float GameJourney::PlayerX() {
    return Find<Player>().transform().position().x;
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

std::vector<std::string> GameJourney::Transitions() const {
    std::vector<std::string> found;
    for (const std::string& line : Lines("Go to ")) {
        if (!line.starts_with("Go to state ")) {
            found.push_back(line);
        }
    }
    return found;
}

std::vector<std::string> GameJourney::Lines(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& line : _log.lines()) {
        if (line.text.starts_with(prefix)) {
            found.push_back(line.text);
        }
    }
    return found;
}

int32_t GameJourney::SavedCoins() {
    for (const PaymentServiceEntry& entry : _saves.Load<PaymentServiceData>("Currencies").Currencies) {
        if (entry.CurrencyType == ECurrencyType::Coins) {
            return entry.Amount;
        }
    }
    return 0;
}

StarsCount GameJourney::SavedStars(const std::string& roadmap, int32_t index) {
    return LevelsStatusData(std::make_shared<BinarySerializer>(dataFolder)).GetStars(roadmap, index);
}

int32_t GameJourney::SavedAchievement(const std::string& id) {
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

engine::Container& GameJourney::LevelScope() {
    for (const auto& scene : _engine->scenes().scenes()) {
        if (auto* level = scene->FindObjectOfType<GameSceneInstaller>()) {
            return level->Scope();
        }
    }
    throw std::runtime_error("no level is loaded");
}

std::string GameJourney::SaveFile(const std::string& key) const {
    return (dataFolder / "GameData" / key).string();
}

}  // namespace clamber::testing
