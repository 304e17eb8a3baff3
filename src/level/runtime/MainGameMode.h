#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "level/runtime/IMainGameMode.h"
#include "meta/LevelSaveData.h"

namespace engine {
class IObjectResolver;
class Transform;
}  // namespace engine

namespace clamber {

class ALevelObject;
class CheckPoint;
class ICheckPointService;
class IFinishReachService;
class IHint;
class IIngameTutorialService;
class ILevelSaveService;
class IPlayer;
class IPortalService;
class LevelCamera;
class TouchPanel;

// The level controller, one at the root of every level (or segment) scene. It sets up the level's objects,
// restores a confirmed checkpoint, runs the runs (wait for the first touch, time the run, end in a win or a
// loss), rates a run by its time, and records checkpoints: one reached is kept in memory, one confirmed is
// written under the level's save name and restored by every later load of the level.
class MainGameMode : public engine::Component, public IMainGameMode {
public:
    static constexpr double kLoseDelay = 1.5;  // seconds of real time between a death and OnLose
    static constexpr double kWinDelay = 2.5;   // seconds of real time between the finish and OnWin

    MainGameMode();
    ~MainGameMode() override;

    void Construct(engine::IObjectResolver& resolver, std::shared_ptr<LevelCamera> levelCamera,
                   std::shared_ptr<ILevelCoinsService> levelCoinsService, std::shared_ptr<TouchPanel> touchPanel,
                   std::shared_ptr<IFinishReachService> finishReachService,
                   std::shared_ptr<IPlayTimeService> playTimeService,
                   std::shared_ptr<ICheckPointService> checkPointService,
                   std::shared_ptr<IIngameTutorialService> ingameTutorialService, std::shared_ptr<IHint> hint,
                   std::shared_ptr<ILevelSaveService> levelSaveService, std::shared_ptr<IPortalService> portalService);

    // IGameContext
    engine::IObservable<engine::Unit>& OnWin() override { return _onWin; }
    engine::IObservable<engine::Unit>& OnLose() override { return _onLose; }
    // Completes at once; any failure of the set-up fails the task.
    engine::Task<> InitializeAsync() override;
    void Restart() override;
    void RestartFromCheckPoint() override;
    void SetCustomSaveName(std::string name) override;

    // IMainGameMode
    ILevelCoinsService& LevelCoinsService() override { return *_levelCoinsService; }
    ICharacterEffects& PlayerEffects() override { return *_playerEffects; }
    IPlayTimeService& PlayTimeService() override { return *_playTimeService; }
    engine::IObservable<engine::Unit>& OnCheckPointReached() override { return _onCheckPoint; }
    engine::IObservable<std::string>& OnTutorial() override { return _onTutorial; }
    engine::IObservable<PortalRequest>& OnPortalRequest() override { return _onPortalRequest; }
    clamber::StarsCount StarsCount() const override;
    float ThreeStarTime() const override { return _threeStarsTime; }
    float TwoStarTime() const override { return _twoStarsTime; }
    engine::IReadOnlyReactiveProperty<bool>& HintAvailable() override { return _hintAvailable; }
    engine::IReadOnlyReactiveProperty<ECheckPointState>& CheckPointState() override { return _checkPointState; }
    void ConfirmCheckpoint() override;
    void ShowHint() override;
    void SetPortalSpawn(int32_t portalIndex) override;

    // The key of the level's checkpoint record: the custom name when one was set, else the scene's name with
    // every character but letters, digits, '_' and '-' made '_' ("levels/dev/dev_1" -> "levels_dev_dev_1").
    std::string SaveName() const;
    // Coins and seconds a run starts with: those of the restored checkpoint, else 0.
    int32_t StartMoney() const { return _startMoney; }
    int32_t StartTime() const { return _startTime; }

    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

private:
    void Initialize();
    void RegisterObjects();
    void InjectObjects();
    void StartNewGameLoop();
    engine::Task<> GameLoop(engine::CancellationToken token);
    void CacheSaveData();
    void Save();
    void Load();
    // Forgets a record that can't be restored, so that the level starts from scratch.
    void DropSaveData(const std::string& reason);
    void RestartObjects();
    void RequireInitialized(const char* operation) const;

    float _threeStarsTime = 0;
    float _twoStarsTime = 0;
    int32_t _startMoney = 0;
    int32_t _startTime = 0;

    engine::Subject<engine::Unit> _onWin;
    engine::Subject<engine::Unit> _onLose;
    engine::Subject<engine::Unit> _onCheckPoint;
    engine::Subject<PortalRequest> _onPortalRequest;
    engine::Subject<std::string> _onTutorial;
    ICharacterEffects* _playerEffects = nullptr;

    engine::IObjectResolver* _resolver = nullptr;
    std::shared_ptr<LevelCamera> _levelCamera;
    std::shared_ptr<ILevelCoinsService> _levelCoinsService;
    std::shared_ptr<TouchPanel> _touchPanel;
    std::shared_ptr<IFinishReachService> _finishReachService;
    std::shared_ptr<IPlayTimeService> _playTimeService;
    std::shared_ptr<ICheckPointService> _checkPointService;
    std::shared_ptr<IIngameTutorialService> _ingameTutorialService;
    std::shared_ptr<IHint> _hint;
    std::shared_ptr<ILevelSaveService> _levelSaveService;
    std::shared_ptr<IPortalService> _portalService;

    std::vector<engine::Ref<ALevelObject>> _levelObjects;
    IPlayer* _player = nullptr;
    engine::Ref<CheckPoint> _lastCheckPoint;
    engine::ReactiveProperty<ECheckPointState> _checkPointState{ECheckPointState::Nome};
    engine::ReactiveProperty<bool> _hintAvailable{false};
    std::optional<engine::CancellationTokenSource> _gameLoopCancellationTokenSource;
    // Taken at the last checkpoint reached; written only when it is confirmed.
    std::optional<LevelSaveData> _saveData;
    std::string _customSaveName;
    bool _customSaveNameSet = false;

    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
