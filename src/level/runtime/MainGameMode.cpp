/*
 * Drives a level from set-up to result. Construct has to come first, then InitializeAsync, which
 * collects and injects the level objects, subscribes to the services, applies a saved checkpoint
 * and starts a run. A run is one coroutine that waits for a touch, times the play and raises OnWin
 * or OnLose; starting another cancels the one before. Reaching a checkpoint fills _saveData,
 * confirming it writes the record, and Load turns the record back into object state and into the
 * coins and seconds the next run starts with.
 */
#include "level/runtime/MainGameMode.h"

#include <algorithm>
#include <map>

#include "common/ALevelObject.h"
#include "common/IHint.h"
#include "common/IPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneInjection.h"
#include "engine/di/IObjectResolver.h"
#include "engine/tasks/Tasks.h"
#include "level/camera/LevelCamera.h"
#include "level/objects/CheckPoint.h"
#include "level/objects/CollectibleBase.h"
#include "level/objects/CollectibleCoin.h"
#include "level/objects/LevelFinish.h"
#include "level/objects/PortalReceiver.h"
#include "level/runtime/ILevelSaveService.h"
#include "level/runtime/LevelObjectId.h"
#include "level/services/ICheckPointService.h"
#include "level/services/IFinishReachService.h"
#include "level/services/IIngameTutorialService.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPlayTimeService.h"
#include "level/services/IPortalService.h"
#include "player/TouchPanel.h"

namespace clamber {
namespace {

engine::SceneManager& Scenes() {
    return engine::Engine::Current().scenes();
}

glm::vec2 Position2d(const engine::Transform& transform) {
    glm::vec3 position = transform.position();
    return {position.x, position.y};
}

// Null for an object without an id component, which the callers leave out of the record.
const LevelObjectId* IdOf(const engine::Component& component) {
    return component.gameObject().GetComponent<LevelObjectId>();
}

}  // namespace

MainGameMode::MainGameMode() = default;
MainGameMode::~MainGameMode() = default;

void MainGameMode::Construct(engine::IObjectResolver& resolver, std::shared_ptr<LevelCamera> levelCamera,
                             std::shared_ptr<ILevelCoinsService> levelCoinsService,
                             std::shared_ptr<TouchPanel> touchPanel,
                             std::shared_ptr<IFinishReachService> finishReachService,
                             std::shared_ptr<IPlayTimeService> playTimeService,
                             std::shared_ptr<ICheckPointService> checkPointService,
                             std::shared_ptr<IIngameTutorialService> ingameTutorialService, std::shared_ptr<IHint> hint,
                             std::shared_ptr<ILevelSaveService> levelSaveService,
                             std::shared_ptr<IPortalService> portalService) {
    // Kept as a bare pointer, so the resolver must still exist when InjectObjects uses it. Until
    // this line it is null, which Initialize takes as the sign of a missing injection.
    _resolver = &resolver;
    _levelCamera = std::move(levelCamera);
    _levelCoinsService = std::move(levelCoinsService);
    _touchPanel = std::move(touchPanel);
    _finishReachService = std::move(finishReachService);
    _playTimeService = std::move(playTimeService);
    _checkPointService = std::move(checkPointService);
    _ingameTutorialService = std::move(ingameTutorialService);
    _hint = std::move(hint);
    _levelSaveService = std::move(levelSaveService);
    _portalService = std::move(portalService);
}

void MainGameMode::Bind(engine::FieldBinder& binder) {
    binder.Field("_threeStarsTime", _threeStarsTime);
    binder.Field("_twoStarsTime", _twoStarsTime);
}

engine::Task<> MainGameMode::InitializeAsync() {
    Initialize();
    co_return;
}

void MainGameMode::Initialize() {
    if (_resolver == nullptr) {
        throw engine::GameError("MainGameMode " + gameObject().name() + " was not injected before its initialisation");
    }
    // RegisterObjects sets _player, which therefore doubles as the mark of an initialised
    // controller, here and in RequireInitialized.
    if (_player != nullptr) {
        throw engine::GameError("MainGameMode " + gameObject().name() + " is initialised twice");
    }
    // The list has to be filled first: InjectObjects walks it, and the camera and the effects
    // below need the player found in it.
    RegisterObjects();
    InjectObjects();
    _levelCamera->FollowTarget(&_player->PlayerTransform(), true);
    _playerEffects = &_player->CharacterEffects();
    _subscriptions.Add(_checkPointService->CheckPointReached().Subscribe([this](const CheckPointReachedEvent& reached) {
        _checkPointState.SetValue(ECheckPointState::Available);
        // Stored before CacheSaveData, which reads the checkpoint from this field.
        _lastCheckPoint = reached.second;
        CacheSaveData();
    }));
    _subscriptions.Add(_portalService->OnPortalEnter().Subscribe(
        [this](const PortalRequest& request) { _onPortalRequest.OnNext(request); }));
    // Every object's own set-up comes before any object's initial state is taken.
    for (auto& object : _levelObjects) {
        object->OnInitialize();
    }
    for (auto& object : _levelObjects) {
        object->SaveInitialState();
    }
    _subscriptions.Add(
        _ingameTutorialService->OnTutorial().Subscribe([this](const std::string& id) { _onTutorial.OnNext(id); }));
    // Load follows SaveInitialState, so what a record changes is not part of the recorded initial
    // state. It precedes the game loop, which reads the start coins and start time Load sets.
    Load();
    StartNewGameLoop();
}

void MainGameMode::RegisterObjects() {
    _levelObjects.clear();
    _player = nullptr;
    for (ALevelObject* object : Scenes().FindObjectsOfType<ALevelObject>()) {
        _levelObjects.emplace_back(object);
        // The player is looked up only on the objects in the list, so it must share its object
        // with an ALevelObject. Should there be several, the last one found is used.
        if (auto* player = object->gameObject().GetComponent<IPlayer>()) {
            _player = player;
        }
    }
    if (_player == nullptr) {
        throw engine::GameError("MainGameMode " + gameObject().name() + " found no player in the level");
    }
}

// Each level object once: injecting whole objects would construct the player twice, since it injects its own
// graphics child.
void MainGameMode::InjectObjects() {
    for (auto& object : _levelObjects) {
        engine::InjectComponent(*_resolver, *object);
    }
}

void MainGameMode::StartNewGameLoop() {
    // Inactive coins count too, so the maximum doesn't depend on which coins are switched off at
    // the moment.
    _levelCoinsService->SetMaxCoins(static_cast<int32_t>(Scenes().FindObjectsOfType<CollectibleCoin>(true).size()));
    _hintAvailable.SetValue(true);
    // Without this, the old loop would go on beside the new one, and both would drive the same
    // clock, coins and objects.
    if (_gameLoopCancellationTokenSource) {
        _gameLoopCancellationTokenSource->Cancel();
    }
    _gameLoopCancellationTokenSource.emplace();
    // Nobody awaits the loop: it ends by itself after the result or through its token.
    GameLoop(_gameLoopCancellationTokenSource->Token()).Forget();
}

engine::Task<> MainGameMode::GameLoop(engine::CancellationToken token) {
    _levelCamera->FollowTarget(&_player->PlayerTransform(), true);
    // The clock shows the start time but stands still until the first touch. A run resumed from a
    // checkpoint with 12 coins and a start time of 40 begins with these values, a fresh one with
    // zeros.
    _playTimeService->Pause();
    _playTimeService->ResetTime(_startTime);
    _levelCoinsService->ResetCoins(_startMoney);
    _hintAvailable.SetValue(true);

    // The token goes into all three waits of the loop, so a restart or the controller's
    // destruction can stop it before the touch, during play or before the result.
    co_await engine::FirstAsync(_touchPanel->OnTouchDown(), token);
    _hintAvailable.SetValue(false);
    _playTimeService->Start();
    for (auto& object : _levelObjects) {
        // An object may have been destroyed since it was collected; its Ref then tests false and
        // is skipped.
        if (object) {
            object->OnGameStart();
        }
    }

    // The first death and the first finish of the run; the clock stops at whichever comes first. The outcome is
    // decided at the frame's update, so a death in the same frame as the finish loses the run.
    bool dead = false;
    bool finished = false;
    engine::CompositeDisposable ends;
    ends.Add(_player->OnDead().Subscribe([&](const engine::Unit&) {
        dead = true;
        _playTimeService->Pause();
    }));
    ends.Add(_finishReachService->OnFinishReached().Subscribe([&](const engine::Unit&) {
        finished = true;
        _playTimeService->Pause();
    }));
    co_await engine::WaitUntil([&] { return dead || finished; }, token);
    // The handlers write to this coroutine's locals. Dropping them once the outcome is known keeps
    // a later death or finish from touching the flags or the clock.
    ends.Dispose();
    _playTimeService->Pause();

    bool isWin = !dead;
    for (auto& object : _levelObjects) {
        if (object) {
            object->OnGameOver(isWin);
        }
    }
    // The objects have heard the outcome by now, which leaves them this time to show it before the
    // result is announced. A restart during the wait cancels it, and neither event is raised.
    co_await engine::Delay(isWin ? kWinDelay : kLoseDelay, engine::DelayType::RealTime, token);
    (isWin ? _onWin : _onLose).OnNext(engine::Unit{});
}

// Both limits are exclusive. With limits of 30 and 60 seconds, 29.9 rates three stars, exactly 30
// two, and exactly 60 one.
clamber::StarsCount MainGameMode::StarsCount() const {
    float time = _playTimeService->CurrentTime().Value();
    if (time < _threeStarsTime) {
        return clamber::StarsCount::Three;
    }
    return time < _twoStarsTime ? clamber::StarsCount::Two : clamber::StarsCount::One;
}

void MainGameMode::CacheSaveData() {
    CheckPoint* checkPoint = _lastCheckPoint.get();
    const LevelObjectId* checkPointId = checkPoint != nullptr ? IdOf(*checkPoint) : nullptr;
    if (checkPoint == nullptr || checkPoint->SpawnPoint() == nullptr || checkPointId == nullptr) {
        // A level fault: the run goes on, but there is nothing this checkpoint could be restored from.
        engine::Log::Error("CheckPoint {} has no LevelObjectId or no spawn point: it can't be saved",
                           checkPoint != nullptr ? checkPoint->gameObject().name() : std::string("(gone)"));
        // Drops what an earlier checkpoint cached, so that ConfirmCheckpoint can't save that one
        // in place of the checkpoint just reached.
        _saveData.reset();
        return;
    }
    // The spawn point goes to the service as soon as the checkpoint is reached, without waiting
    // for a confirmation.
    _checkPointService->SaveCheckPoint(Position2d(*checkPoint->SpawnPoint()));
    // Has to happen before the used checkpoints are gathered below. Otherwise this one would be
    // missing from UsedCheckPoints, and Load, which requires CheckPointId to be in that list,
    // would reject the record.
    checkPoint->MarkUsed();

    LevelSaveData data;
    for (const CollectibleBase* collectible : Scenes().FindObjectsOfType<CollectibleBase>()) {
        // Collectibles without an id can't be matched on loading, so their state isn't recorded.
        if (const LevelObjectId* id = IdOf(*collectible)) {
            data.CoinsSave.push_back({id->Id(), collectible->IsCollected()});
        }
    }
    for (const CheckPoint* used : Scenes().FindObjectsOfType<CheckPoint>()) {
        const LevelObjectId* id = IdOf(*used);
        if (used->Used() && id != nullptr) {
            data.UsedCheckPoints.push_back(id->Id());
        }
    }
    data.CheckPointId = checkPointId->Id();
    data.Coins = _levelCoinsService->CurrentCoins().Value();
    _saveData = std::move(data);
}

void MainGameMode::ConfirmCheckpoint() {
    RequireInitialized("ConfirmCheckpoint");
    // Filled only by a checkpoint reached since the controller was set up or last fully restarted;
    // a record restored from disk doesn't count. It stays filled after saving, so confirming twice
    // writes the same record again.
    if (!_saveData) {
        engine::Log::Warning("MainGameMode {}: no checkpoint was reached that could be confirmed", gameObject().name());
        return;
    }
    Save();
}

// Written before the state says so: a failed write throws and leaves the checkpoint unconfirmed.
void MainGameMode::Save() {
    _levelSaveService->Save(SaveName(), *_saveData);
    _checkPointState.SetValue(ECheckPointState::Confirmed);
    // Reading the record back takes the same path as opening the level: it sets the coins and
    // seconds for the next run, and it also moves the player to the checkpoint right now.
    Load();
}

void MainGameMode::Load() {
    std::string name = SaveName();
    // Without a record nothing is touched, and the run starts with the values already set.
    if (!_levelSaveService->HasSaved(name)) {
        return;
    }
    LevelSaveData record = _levelSaveService->Load(name);

    // The checkpoint to resume from, looked up before anything changes: a record the level no longer matches
    // (edited since, or unreadable) is dropped rather than half applied.
    std::vector<CheckPoint*> checkPoints = Scenes().FindObjectsOfType<CheckPoint>();
    auto isUsed = [&](int32_t id) {
        return std::find(record.UsedCheckPoints.begin(), record.UsedCheckPoints.end(), id) !=
               record.UsedCheckPoints.end();
    };
    CheckPoint* resumeAt = nullptr;
    // An unreadable record arrives empty. Its list of used checkpoints has no entries, so it fails
    // here even if its CheckPointId happened to equal a real id.
    if (isUsed(record.CheckPointId)) {
        for (CheckPoint* checkPoint : checkPoints) {
            const LevelObjectId* id = IdOf(*checkPoint);
            if (id != nullptr && id->Id() == record.CheckPointId && checkPoint->SpawnPoint() != nullptr) {
                resumeAt = checkPoint;
                break;
            }
        }
    }
    if (resumeAt == nullptr) {
        DropSaveData("its checkpoint " + std::to_string(record.CheckPointId) + " is not one of the level's");
        return;
    }

    for (CollectibleBase* collectible : Scenes().FindObjectsOfType<CollectibleBase>()) {
        const LevelObjectId* id = IdOf(*collectible);
        if (id == nullptr) {
            continue;
        }
        // A collectible the record has no entry for, such as one added to the level later, keeps
        // its current state.
        for (const CoinSaveEntry& entry : record.CoinsSave) {
            if (entry.Id == id->Id()) {
                collectible->SetCollected(entry.Collected);
            }
        }
    }
    for (CheckPoint* checkPoint : checkPoints) {
        const LevelObjectId* id = IdOf(*checkPoint);
        // For a record with CheckPointId 5 and used checkpoints 2 and 5, both are marked, while
        // the player resumes at 5.
        if (id != nullptr && isUsed(id->Id())) {
            checkPoint->MarkUsed();
        }
    }
    glm::vec2 spawn = Position2d(*resumeAt->SpawnPoint());
    _checkPointService->SaveCheckPoint(spawn);
    _checkPointState.SetValue(ECheckPointState::Confirmed);
    _levelCoinsService->ResetCoins(record.Coins);
    // ResetCoins changes the counter now; this value makes the next GameLoop, which resets the
    // coins again, arrive at the same number.
    _startMoney = record.Coins;
    // The clock resumes from the checkpoint's own time, not from the time the player had reached it in.
    _startTime = resumeAt->StartTime();
    engine::Transform& player = _player->PlayerTransform();
    // The spawn point is two-dimensional, so the player keeps its own depth.
    player.SetPosition(glm::vec3(spawn, player.position().z));
}

void MainGameMode::DropSaveData(const std::string& reason) {
    std::string name = SaveName();
    engine::Log::Warning("Level save {} can't be restored ({}): it is deleted and the level starts from scratch", name,
                         reason);
    // If it stayed, the next Load would find the same record and reject it again.
    _levelSaveService->Delete(name);
}

// Forgets the checkpoint in all its places: the start values, the saved record, the marks on the
// objects, the service and the cached data. This has to be done before RestartObjects, which
// starts a loop that reads the start values.
void MainGameMode::Restart() {
    RequireInitialized("Restart");
    _startMoney = 0;
    _startTime = 0;
    std::string name = SaveName();
    if (_levelSaveService->HasSaved(name)) {
        _levelSaveService->Delete(name);
    }
    for (CollectibleBase* collectible : Scenes().FindObjectsOfType<CollectibleBase>()) {
        // Only collectibles with an id take part in saving and loading, so only they have a saved
        // state to clear.
        if (IdOf(*collectible) != nullptr) {
            collectible->ClearSaveCollected();
        }
    }
    for (CheckPoint* checkPoint : Scenes().FindObjectsOfType<CheckPoint>()) {
        checkPoint->UnmarkUsed();
    }
    _checkPointService->ResetCheckPoint();
    _checkPointState.SetValue(ECheckPointState::Nome);
    _saveData.reset();
    RestartObjects();
}

// Leaves the start coins and seconds, the service's spawn point and the saved record alone. After
// a restored record with 12 coins the new run starts with 12, where Restart would begin at 0.
void MainGameMode::RestartFromCheckPoint() {
    RequireInitialized("RestartFromCheckPoint");
    RestartObjects();
}

void MainGameMode::RestartObjects() {
    _playTimeService->Pause();
    // Zero is only an interim value: GameLoop sets the clock to _startTime.
    _playTimeService->ResetTime(0);
    for (auto& object : _levelObjects) {
        if (object) {
            object->OnRestart();
        }
    }
    // Comes after OnRestart so that the new loop counts the coins and aims the camera once the
    // objects have been restarted.
    StartNewGameLoop();
}

// Must be called before InitializeAsync for the level to open from this record, since Load asks
// for the name there. A later call affects only the reads, writes and deletions that follow.
void MainGameMode::SetCustomSaveName(std::string name) {
    _customSaveName = std::move(name);
    _customSaveNameSet = true;
}

std::string MainGameMode::SaveName() const {
    if (_customSaveNameSet) {
        return _customSaveName;
    }
    // A scene's name is its catalogue address ("levels/dev/dev_1"): a save key is a plain file name.
    std::string name = gameObject().scene().name();
    // Works byte by byte with plain ASCII ranges, so the key doesn't depend on the locale; a
    // letter that takes two bytes in UTF-8 becomes two underscores.
    for (char& c : name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) {
            c = '_';
        }
    }
    return name;
}

void MainGameMode::ShowHint() {
    RequireInitialized("ShowHint");
    // The search includes an inactive finish, so the way can be shown before the finish is
    // switched on.
    LevelFinish* finish = Scenes().FindObjectOfType<LevelFinish>(true);
    if (finish == nullptr) {
        engine::Log::Error("MainGameMode {} has no LevelFinish to show the way to", gameObject().name());
    } else {
        _hint->ShowHint(_player->PlayerTransform(), finish->transform());
    }
    // Cleared even when no finish was found, so the hint is offered once until StartNewGameLoop
    // makes it available again.
    _hintAvailable.SetValue(false);
}

void MainGameMode::SetPortalSpawn(int32_t portalIndex) {
    RequireInitialized("SetPortalSpawn");
    for (const PortalReceiver* receiver : Scenes().FindObjectsOfType<PortalReceiver>(true)) {
        // If several receivers carry the index, the last one found decides; if none does, the
        // start position stays as it was.
        if (receiver->PortalId() == portalIndex && receiver->SpawnPosition() != nullptr) {
            _player->SetStartPosition(Position2d(*receiver->SpawnPosition()));
        }
    }
}

void MainGameMode::RequireInitialized(const char* operation) const {
    if (_player == nullptr) {
        throw engine::GameError(std::string(operation) + " of MainGameMode " + gameObject().name() +
                                " before its initialisation");
    }
}

// The loop and the subscribed handlers all use this object, so both are stopped before it goes
// away. Without the cancel, a loop still waiting for a touch could resume on a destroyed
// controller.
void MainGameMode::OnDestroy() {
    if (_gameLoopCancellationTokenSource) {
        _gameLoopCancellationTokenSource->Cancel();
    }
    _subscriptions.Dispose();
}

}  // namespace clamber
