/*
 * Plays whole level runs against the real engine, scene loader and level services, and checks what
 * the game mode reports, saves and restores. The fixture loads a level, injects the mode from a
 * container built for that level and initialises it; tests then touch the panel, reach things
 * through the services and step frames of fixed length. Wins and losses are counted through
 * subscriptions made before initialisation. The save folder and its serializer outlive a level, so
 * reloading shows what a record on disk brings back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/Application.h"
#include "common/IHint.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/SceneInjection.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "level/camera/LevelCamera.h"
#include "level/objects/CheckPoint.h"
#include "level/objects/CollectibleCoin.h"
#include "level/runtime/LevelSaveService.h"
#include "level/runtime/MainGameMode.h"
#include "level/services/ICheckPointService.h"
#include "level/services/IFinishReachService.h"
#include "level/services/IIngameTutorialService.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPlayTimeService.h"
#include "level/services/IPortalService.h"
#include "level/services/LevelServicesInstaller.h"
#include "meta/BinarySerializer.h"
#include "player/Player.h"
#include "player/TouchPanel.h"
#include "player/graphics/IPlayerGraphics.h"

namespace clamber::test {
namespace {

using ECheckPointState = IMainGameMode::ECheckPointState;

// Anchors paths at the source tree, so the tests don't depend on the directory they are started
// from.
std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

// The player's look, which these tests never watch.
class SilentGraphics : public engine::Component, public IPlayerGraphics {
public:
    void PlayIdleAnimation() override {}
    void PlayFallAnimation() override {}
    void PlayRunAnimation() override {}
    void PlayDeadAnimation() override {}
    void PlayClimbAnimation(bool) override {}
    void PlaySlideAnimation() override {}
    void PlayJumpAnimation() override {}
    void PlayPushAnimation() override {}
    void TurnRight() override {}
    void TurnLeft() override {}
    void SetZeroRotation() override {}
    void SetWallClimbingRotation(glm::vec2) override {}
    void PlayJumpEffect() override {}
    void PlayPushEffect(glm::vec2) override {}
    void PlayLandSound() override {}
    void PlayJumpSound() override {}
    void PlaySpring() override {}
    void SetForwardSpeed(float) override {}
};

// Keeps the addresses of the transforms it was given, not copies, so a test can check which
// objects were passed. They are meaningful only while that level is loaded.
class RecordingHint : public IHint {
public:
    void ShowHint(engine::Transform& player, engine::Transform& finish) override {
        shown.push_back({&player, &finish});
    }
    std::vector<std::pair<engine::Transform*, engine::Transform*>> shown;
};

// A level with the real player, two checkpoints (7 and 8), two coins with ids (2 and 3) and one without, a
// finish and a portal receiver, in the level's scope as the level scene builds it, saving into a scratch folder.
class MainGameModeTest : public ::testing::Test {
protected:
    // Sixty steps make one second, so the frame counts in the tests translate directly: 150 steps
    // are 2.5 s and 90 are 1.5 s.
    static constexpr float kStep = 1.0f / 60.0f;

    MainGameModeTest() {
        // A record left by an interrupted run would be picked up by the first load, so the folder
        // is emptied before anything else happens.
        std::filesystem::remove_all(dataFolder);
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        engine::EngineOptions options;
        options.catalogue = SourcePath("assets/catalogue.json");
        parts = AssembleGame(engine, options);
        // Must come before the level is loaded, since the scene file can only create component
        // types that the registry knows.
        engine::TypeRegistry::Current().RegisterComponent<SilentGraphics>();
        serializer = std::make_shared<BinarySerializer>(dataFolder);
        ExpectInitialized(LoadLevel());
    }
    // The level is unloaded while the engine and the other members still exist. The time scale is
    // global, and some tests set it to 0, so it is put back to 1 for whichever test follows in the
    // same process.
    ~MainGameModeTest() override {
        UnloadLevel();
        engine::Time::SetTimeScale(1);
        std::filesystem::remove_all(dataFolder);
    }

    // The scene comes first, because the touch panel, the camera and the mode are found in it;
    // then the container is built and injected into the mode. The mode's task is returned
    // unchecked, so a test can also load a level whose initialisation is meant to fail.
    engine::Task<> LoadLevel(const char* file = "tests/level/runtime/level_scene.json") {
        scene = &engine::LoadSceneFile(engine.scenes(), SourcePath(file), "level", parts.content);
        scene->Run();
        engine::ContainerBuilder builder;
        InstallLevelServices(builder);
        builder.RegisterComponent<TouchPanel>(scene->FindObjectOfType<TouchPanel>());
        builder.RegisterComponent<LevelCamera>(scene->FindObjectOfType<LevelCamera>());
        // The hint and the serializer belong to the fixture and are shared with each new
        // container, so what they hold carries over a reload.
        builder.RegisterInstance<IHint>(hint);
        builder.RegisterInstance<BinarySerializer>(serializer);
        builder.Register<LevelSaveService>(engine::Lifetime::Singleton).As<ILevelSaveService>();
        container = builder.Build();
        mode = scene->FindObjectOfType<MainGameMode>();
        engine::InjectGameObject(*container, mode->gameObject());
        // Subscribed before the mode is initialised, so a result raised that early would be
        // counted too.
        wins = mode->OnWin().Subscribe([this](const engine::Unit&) { ++winCount; });
        losses = mode->OnLose().Subscribe([this](const engine::Unit&) { ++loseCount; });
        return mode->InitializeAsync();
    }
    // The task is checked without stepping a frame, so an initialisation that began to wait for
    // something would fail here.
    static void ExpectInitialized(const engine::Task<>& initialized) {
        EXPECT_TRUE(initialized.IsCompleted() && !initialized.IsFaulted()) << "initialisation awaits nothing";
    }
    // The message of the error a finished task failed with.
    static std::string ErrorOf(engine::Task<>& task) {
        try {
            // Asking a faulted task for its result throws the stored error. The message is
            // returned as a string, so it outlives the exception.
            task.Result();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "(no error)";
    }
    // The scene goes before the container, so the services are still there while the components
    // injected with them are torn down. Afterwards the scene and mode pointers must not be used
    // until the next load sets them.
    void UnloadLevel() {
        wins.Dispose();
        losses.Dispose();
        engine.scenes().UnloadScene(*scene);
        container.reset();
    }
    // Stands for leaving the level and coming back: objects and services are new, and only what
    // was written to the save folder remains. The win and loss counts are not reset.
    void ReloadLevel() {
        UnloadLevel();
        ExpectInitialized(LoadLevel());
    }

    template <class T>
    T& Service() {
        return *container->Resolve<T>();
    }
    template <class T>
    T& Get(const char* idPath) {
        // The path must name an object that has a T, since neither lookup is checked. The
        // reference holds only until the level is unloaded.
        return *scene->FindByIdPath(idPath)->GetComponent<T>();
    }
    Player& ThePlayer() { return Get<Player>("player"); }
    glm::vec2 PlayerPosition() {
        glm::vec3 p = ThePlayer().transform().position();
        return {p.x, p.y};
    }
    // Presses and releases with no frame in between, so a touch alone does not advance the clock.
    void Touch() {
        auto& panel = Get<TouchPanel>("touch");
        panel.TouchDown();
        panel.TouchUp();
    }
    void Step(int count = 1) { engine.RunFrames(count, kStep); }
    float Timer() { return Service<IPlayTimeService>().CurrentTime().Value(); }
    int32_t Coins() { return Service<ILevelCoinsService>().CurrentCoins().Value(); }
    // The player reaches the checkpoint as its trigger would report it.
    void Reach(const char* checkPoint) {
        auto& point = Get<CheckPoint>(checkPoint);
        Service<ICheckPointService>().ReachCheckPoint(*point.SpawnPoint(), point);
        point.MarkUsed();
    }

    // One folder per test: ctest runs the tests of this file side by side.
    const std::filesystem::path dataFolder =
        std::filesystem::path(::testing::TempDir()) /
        ("clamber_main_game_mode_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Members are destroyed in reverse order, so the engine, declared before the container and the
    // subscriptions, goes after them.
    engine::Engine engine;
    engine::AssembledEngine parts;
    std::shared_ptr<BinarySerializer> serializer;
    std::shared_ptr<RecordingHint> hint = std::make_shared<RecordingHint>();
    engine::Scene* scene = nullptr;
    std::unique_ptr<engine::Container> container;
    MainGameMode* mode = nullptr;
    int winCount = 0;
    int loseCount = 0;
    engine::Disposable wins;
    engine::Disposable losses;
};

TEST_F(MainGameModeTest, ARunWaitsForTheFirstTouchThenTimesItself) {
    // Half a second of frames passes untouched, so a clock that started with the level would read
    // about 0.5 here.
    Step(30);
    EXPECT_FLOAT_EQ(Timer(), 0.0f) << "no clock before the first touch";
    EXPECT_TRUE(mode->HintAvailable().Value());
    EXPECT_EQ(Service<ILevelCoinsService>().MaxCoins().Value(), 3) << "every coin object counts, not their value";
    Touch();
    EXPECT_FALSE(mode->HintAvailable().Value());
    Step(60);
    // The time is a sum of sixty float steps, hence a tolerance rather than an exact comparison.
    EXPECT_NEAR(Timer(), 1.0f, 1e-3f);
}

TEST_F(MainGameModeTest, AFailedSetUpFailsTheInitialisationTask) {
    // The fixture's constructor has already initialised this mode, so this call is the second one.
    engine::Task<> again = mode->InitializeAsync();
    ASSERT_TRUE(again.IsFaulted());
    EXPECT_EQ(ErrorOf(again), "MainGameMode game is initialised twice");

    // The first level is taken down before another is loaded, because loading overwrites the
    // scene, container and mode the fixture holds. The fixture's destructor then unloads the
    // second one.
    UnloadLevel();
    engine::Task<> withoutPlayer = LoadLevel("tests/fixtures/types/level_runtime.json");
    ASSERT_TRUE(withoutPlayer.IsFaulted());
    EXPECT_EQ(ErrorOf(withoutPlayer), "MainGameMode game found no player in the level");
}

TEST_F(MainGameModeTest, AReachedFinishWinsAfterTwoAndAHalfSecondsOfRealTime) {
    Touch();
    Step(10);
    Service<IFinishReachService>().ReachFinish();
    // One frame lets the run take in the finish before the clock is read; the reading is compared
    // at the end to show that the clock did not move on.
    Step();
    float stopped = Timer();
    engine::Time::SetTimeScale(0);  // a paused game must not hold the result back
    // With the frame above this makes 150 frames, the full 2.5 s, and the win is still not raised.
    // The next two frames bring it, so the test tolerates a frame of difference in when the wait
    // begins.
    Step(149);
    EXPECT_EQ(winCount, 0) << "not before 2.5 s";
    Step(2);
    EXPECT_EQ(winCount, 1);
    EXPECT_EQ(loseCount, 0);
    EXPECT_FLOAT_EQ(Timer(), stopped) << "the clock stopped at the finish";
}

TEST_F(MainGameModeTest, ADeathLosesAfterOneAndAHalfSecondsOfRealTime) {
    Touch();
    Step(10);
    ThePlayer().Damage(1);
    Step();
    engine::Time::SetTimeScale(0);
    // Counted as for the finish: 1 + 89 = 90 frames are 1.5 s, and the loss arrives within the two
    // after them.
    Step(89);
    EXPECT_EQ(loseCount, 0) << "not before 1.5 s";
    Step(2);
    EXPECT_EQ(loseCount, 1);
    EXPECT_EQ(winCount, 0);
}

TEST_F(MainGameModeTest, ADeathInTheFrameOfTheFinishLosesTheRun) {
    Touch();
    Step(10);
    Service<IFinishReachService>().ReachFinish();
    ThePlayer().Damage(1);
    // 200 frames are about 3.3 s, longer than both the 1.5 s wait of a loss and the 2.5 s wait of
    // a win, so a win that was merely late would show up as well.
    Step(200);
    EXPECT_EQ(loseCount, 1);
    EXPECT_EQ(winCount, 0);
}

TEST_F(MainGameModeTest, StarsDropAtEachThresholdItself) {
    struct Case {
        int32_t seconds;
        StarsCount stars;
    };
    // The values sit on both sides of each limit: 19 s still earns three stars and 20 s earns two,
    // 39 s still earns two and 40 s earns one. Zero and 500 cover the ends. The time is set
    // directly, so no frames are run.
    for (Case c : {Case{0, StarsCount::Three}, Case{19, StarsCount::Three}, Case{20, StarsCount::Two},
                   Case{39, StarsCount::Two}, Case{40, StarsCount::One}, Case{500, StarsCount::One}}) {
        Service<IPlayTimeService>().ResetTime(c.seconds);
        EXPECT_EQ(mode->StarsCount(), c.stars) << c.seconds << " s";
    }
}

TEST_F(MainGameModeTest, ARestartWhileWaitingForTheTouchEndsTheOldRunSilently) {
    Touch();
    Step(30);
    Service<IFinishReachService>().ReachFinish();
    // No checkpoint has been reached, so this restart begins at the level's start with the clock
    // at 0.
    mode->RestartFromCheckPoint();
    EXPECT_FLOAT_EQ(Timer(), 0.0f);
    EXPECT_TRUE(mode->HintAvailable().Value());
    // Five seconds, twice the wait of a win, so the finish reached in the old run would have been
    // reported by now had its wait survived.
    Step(300);
    EXPECT_EQ(winCount + loseCount, 0) << "a cancelled run raises nothing";
    Touch();
    Service<IFinishReachService>().ReachFinish();
    Step(200);
    EXPECT_EQ(winCount, 1) << "the new run is live";
}

TEST_F(MainGameModeTest, AReachedCheckpointIsSavedOnlyWhenConfirmed) {
    Touch();
    // The first coin is worth 3, as the resume test shows, and the one without an id adds 1, which
    // gives the 4 in the record. The coin without an id counts towards the sum but has no entry of
    // its own in the saved list.
    Get<CollectibleCoin>("coin_a").Collect();
    Get<CollectibleCoin>("coin_free").Collect();
    Reach("checkpoint");
    EXPECT_EQ(mode->CheckPointState().Value(), ECheckPointState::Available);
    EXPECT_FALSE(serializer->HasSaved("level")) << "reaching writes nothing";
    Get<CollectibleCoin>("coin_b").Collect();  // after the checkpoint: not in the record

    // The record describes the moment the checkpoint was reached, not this one: the coin with id 3
    // was collected in between, yet it is saved as not collected and the coin count returns to 4.
    mode->ConfirmCheckpoint();
    EXPECT_EQ(mode->CheckPointState().Value(), ECheckPointState::Confirmed);
    ASSERT_TRUE(serializer->HasSaved("level"));
    LevelSaveData saved = serializer->Load<LevelSaveData>("level");
    EXPECT_EQ(saved.CheckPointId, 7);
    EXPECT_EQ(saved.UsedCheckPoints, std::vector<int32_t>{7});
    EXPECT_EQ(saved.CoinsSave, (std::vector<CoinSaveEntry>{{2, true}, {3, false}}));
    EXPECT_EQ(saved.Coins, 4);
    EXPECT_EQ(PlayerPosition(), glm::vec2(41, 0.5f)) << "confirming moves the player to the spawn point";
    EXPECT_EQ(Coins(), 4) << "with the record's coins";
}

TEST_F(MainGameModeTest, ALoadedLevelResumesFromItsConfirmedCheckpoint) {
    Touch();
    Get<CollectibleCoin>("coin_a").Collect();
    Reach("checkpoint");
    mode->ConfirmCheckpoint();
    // Everything checked below can only come from the record on disk, since the services and
    // objects that knew of the checkpoint are gone.
    ReloadLevel();

    EXPECT_EQ(mode->CheckPointState().Value(), ECheckPointState::Confirmed);
    EXPECT_EQ(mode->StartMoney(), 3);
    EXPECT_EQ(mode->StartTime(), 15) << "the checkpoint's own time";
    EXPECT_EQ(Coins(), 3);
    EXPECT_FLOAT_EQ(Timer(), 15.0f);
    EXPECT_TRUE(Get<CollectibleCoin>("coin_a").IsCollected());
    EXPECT_FALSE(Get<CollectibleCoin>("coin_b").IsCollected());
    EXPECT_TRUE(Get<CheckPoint>("checkpoint").Used());
    EXPECT_TRUE(Service<ICheckPointService>().CheckPointActive().Value());
    EXPECT_EQ(PlayerPosition(), glm::vec2(41, 0.5f));

    Touch();
    Get<CollectibleCoin>("coin_b").Collect();
    ThePlayer().Damage(1);
    // 100 frames are about 1.7 s, past the 1.5 s wait of a loss, so the run is over before it is
    // restarted.
    Step(100);
    mode->RestartFromCheckPoint();
    EXPECT_EQ(Coins(), 3) << "each run from the checkpoint starts with the saved coins";
    EXPECT_FLOAT_EQ(Timer(), 15.0f);
    EXPECT_TRUE(Get<CollectibleCoin>("coin_a").IsCollected()) << "coins saved as collected stay collected";
    EXPECT_FALSE(Get<CollectibleCoin>("coin_b").IsCollected()) << "later ones come back";
    EXPECT_EQ(PlayerPosition(), glm::vec2(41, 0.5f));
}

TEST_F(MainGameModeTest, ARestartFromScratchDeletesTheRecordAndForgetsTheCheckpoint) {
    Touch();
    Get<CollectibleCoin>("coin_a").Collect();
    Reach("checkpoint");
    mode->ConfirmCheckpoint();
    mode->Restart();

    EXPECT_FALSE(serializer->HasSaved("level"));
    EXPECT_EQ(mode->CheckPointState().Value(), ECheckPointState::Nome);
    EXPECT_FALSE(Get<CheckPoint>("checkpoint").Used());
    EXPECT_FALSE(Get<CollectibleCoin>("coin_a").IsCollected());
    EXPECT_EQ(Coins(), 0);
    EXPECT_FLOAT_EQ(Timer(), 0.0f);
    EXPECT_EQ(PlayerPosition(), glm::vec2(0, 0.5f));
    // The reload shows that nothing on disk brings the checkpoint back, beyond its being forgotten
    // in memory.
    ReloadLevel();
    EXPECT_EQ(mode->CheckPointState().Value(), ECheckPointState::Nome);
}

TEST_F(MainGameModeTest, ARecordOfACheckpointTheLevelLacksIsDeletedAndTheLevelStartsFromScratch) {
    struct Case {
        const char* name;
        LevelSaveData record;
    };
    // The fields are the used checkpoints, the coins, the checkpoint to resume from and the coin
    // total. In the first case 99 is listed as used but the level has no such checkpoint; in the
    // second 7 exists but only 8 is listed as used. Both also carry a collected coin and a total
    // of 12, so a record applied in part would show.
    for (const Case& c : {Case{"unknown checkpoint", {{7, 99}, {{2, true}}, 99, 12}},
                          Case{"checkpoint not among the used", {{8}, {{2, true}}, 7, 12}}}) {
        serializer->Save(c.record, "level");
        // Opened anew for each case, so the message must appear exactly once per reload.
        engine::LogCapture log;
        ReloadLevel();
        EXPECT_EQ(
            log.Count("Level save level can't be restored (its checkpoint " + std::to_string(c.record.CheckPointId) +
                      " is not one of the level's): it is deleted and the level starts from scratch"),
            1u)
            << c.name;
        EXPECT_FALSE(serializer->HasSaved("level")) << c.name;
        EXPECT_EQ(mode->CheckPointState().Value(), ECheckPointState::Nome) << c.name;
        EXPECT_FALSE(Get<CollectibleCoin>("coin_a").IsCollected()) << c.name << ": nothing of it is applied";
        EXPECT_FALSE(Get<CheckPoint>("checkpoint").Used()) << c.name;
        EXPECT_EQ(Coins(), 0) << c.name;
        EXPECT_EQ(PlayerPosition(), glm::vec2(0, 0.5f)) << c.name;
    }
}

TEST_F(MainGameModeTest, TheHintIsOfferedUntilTheFirstTouchOrUntilShown) {
    // No touch has happened, so it is showing the hint that withdraws the offer here.
    mode->ShowHint();
    ASSERT_EQ(hint->shown.size(), 1u);
    EXPECT_EQ(hint->shown[0].first, &ThePlayer().transform());
    EXPECT_EQ(hint->shown[0].second, &scene->FindByIdPath("finish")->transform());
    EXPECT_FALSE(mode->HintAvailable().Value());
    mode->RestartFromCheckPoint();
    EXPECT_TRUE(mode->HintAvailable().Value()) << "every run offers it again";
}

TEST_F(MainGameModeTest, APortalSpawnMovesThePlayersStartOnlyToAMatchingReceiver) {
    // An unknown receiver is not an error: the player keeps the level's usual start. The position
    // is read after a restart, when the player is placed again.
    mode->SetPortalSpawn(4);
    mode->RestartFromCheckPoint();
    EXPECT_EQ(PlayerPosition(), glm::vec2(0, 0.5f)) << "no receiver 4";
    mode->SetPortalSpawn(5);
    mode->RestartFromCheckPoint();
    EXPECT_EQ(PlayerPosition(), glm::vec2(30, 2));
}

TEST_F(MainGameModeTest, PortalAndTutorialNewsIsForwarded) {
    std::vector<PortalRequest> portals;
    std::vector<std::string> tutorials;
    // The callbacks write into the local vectors, so both subscriptions are disposed at the end of
    // the test while the vectors still exist.
    auto a = mode->OnPortalRequest().Subscribe([&](const PortalRequest& r) { portals.push_back(r); });
    auto b = mode->OnTutorial().Subscribe([&](const std::string& id) { tutorials.push_back(id); });
    container->Resolve<IPortalService>()->EnterPortal(2, 5);
    container->Resolve<IIngameTutorialService>()->TriggerTutorial("jump");
    // Comparing whole vectors checks the count as well as the content: each event arrives exactly
    // once, with segment and portal id in the order they were passed.
    EXPECT_EQ(portals, std::vector<PortalRequest>{PortalRequest(2, 5)});
    EXPECT_EQ(tutorials, std::vector<std::string>{"jump"});
    a.Dispose();
    b.Dispose();
}

}  // namespace
}  // namespace clamber::test
