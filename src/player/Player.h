#pragma once

#include <memory>
#include <vector>

#include "common/ALevelObject.h"
#include "common/ICharacterEffectsContainer.h"
#include "common/IDamageable.h"
#include "common/IPlayer.h"
#include "common/state_machine/TypedStateMachine.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"
#include "player/states/IPlayerState.h"

namespace engine {
class Collider2D;
class GameObject;
class IObjectResolver;
}  // namespace engine

namespace clamber {

class CharacterEffectGraphics;
class CustomStickyMovementParameters;
class ICheckPointService;
class IIngameTutorialService;
class ILevelCoinsService;
class IPlayerGraphics;
class IPortalService;
class IStickyMovementParams;
class LevelCamera;
class Magnet;
class PlayerActiveParameters;
class PlayerControls;
class PlayerMovement;
class PlayerParameters;
class SplineCameraZone;
class StickyMovementController;
class TouchPanel;
class TutorialZone;

// The player's character: assembles the movement, its parameters, the state machine, the controls, the effects
// and the graphics, drives them in a fixed order every physics step, and is where touching level pieces takes
// effect on the character.
class Player : public ALevelObject, public IPlayer, public ICharacterEffectsContainer, public IDamageable {
public:
    Player();
    ~Player() override;

    void Construct(std::shared_ptr<TouchPanel> touchPanel, std::shared_ptr<ICheckPointService> checkPointService,
                   std::shared_ptr<LevelCamera> levelCamera,
                   std::shared_ptr<IIngameTutorialService> ingameTutorialService,
                   std::shared_ptr<ILevelCoinsService> levelCoinsService, std::shared_ptr<IPortalService> portalService,
                   engine::IObjectResolver& resolver);

    // IPlayer
    engine::IObservable<engine::Unit>& OnDead() override { return _onDead; }
    engine::Transform& PlayerTransform() override;
    ICharacterEffects& CharacterEffects() override { return *_effects; }
    void SetStartPosition(glm::vec2 position) override { _startPosition = position; }

    // IDamageable; the amount does not matter: a hit kills unless the shield takes it.
    void Damage(float damage) override;

    // ALevelObject
    void SaveInitialState() override;
    void OnRestart() override;
    void OnGameStart() override { _markedStart = true; }
    void OnGameOver(bool isWin) override;

    void Bind(engine::FieldBinder& binder) override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // For the lab, tests and the HUD's debugging overlay.
    IPlayerState* CurrentState() const { return _stateMachine ? _stateMachine->GetCurrentState() : nullptr; }
    ITypedStateMachine<IPlayerState>& StateMachine() { return *_stateMachine; }
    PlayerMovement& Movement() { return *_movement; }
    PlayerActiveParameters& ActiveParameters() { return *_parameters; }
    PlayerControls& Controls() { return *_controls; }
    bool IsDead() const { return _dead; }
    bool IsInitialized() const { return _initialized; }

private:
    void ApplyEffects();
    void OnTriggerEnter(engine::Collider2D& other);
    void OnTriggerExit(engine::Collider2D& other);
    void Bounce(engine::GameObject& pad);
    // Returns false when the trigger is ignored in the air, which also skips the rest of the object's handling.
    bool ApplyStateTrigger(engine::GameObject& object);

    // Designer-set
    StickyMovementController* _stickyMovementController = nullptr;
    engine::Collider2D* _collider = nullptr;
    engine::GameObject* _graphicsContainer = nullptr;
    std::shared_ptr<PlayerParameters> _playerParameters;
    Magnet* _magnet = nullptr;
    CharacterEffectGraphics* _coin2xEffect = nullptr;
    CharacterEffectGraphics* _shieldEffect = nullptr;

    // Injected
    std::shared_ptr<TouchPanel> _touchPanel;
    std::shared_ptr<ICheckPointService> _checkPointService;
    std::shared_ptr<LevelCamera> _levelCamera;
    std::shared_ptr<IIngameTutorialService> _ingameTutorialService;
    std::shared_ptr<ILevelCoinsService> _levelCoinsService;
    std::shared_ptr<IPortalService> _portalService;

    // Zones the player is inside, in entry order; the first one is in force.
    std::vector<std::shared_ptr<const IStickyMovementParams>> _modifiersQueue;
    std::vector<engine::Ref<SplineCameraZone>> _cameraZonesQueue;
    std::vector<engine::Ref<TutorialZone>> _tutorialQueue;

    std::unique_ptr<ICharacterEffects> _effects;
    std::unique_ptr<PlayerMovement> _movement;
    IPlayerGraphics* _graphics = nullptr;
    std::unique_ptr<TypedStateMachine<IPlayerState>> _stateMachine;
    std::unique_ptr<PlayerActiveParameters> _parameters;
    std::unique_ptr<PlayerControls> _controls;
    std::shared_ptr<CustomStickyMovementParameters> _stickyMovementParameters;
    engine::Subject<> _onDead;
    engine::CompositeDisposable _subscriptions;

    glm::vec2 _startPosition{0.0f};  // where a restart without a checkpoint puts the player
    bool _markedStart = false;       // the run starts in the next step
    bool _initialized = false;
    bool _dead = false;
};

}  // namespace clamber
