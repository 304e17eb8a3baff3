#pragma once

#include <string>

#include "engine/core/TypeName.h"
#include "player/movement/SurfaceMovementType.h"
#include "player/states/IPlayerState.h"

namespace clamber {

// What every player state shares: the parts it steers, the surface classification and the small steps several
// states take the same way (reverse, drop, land, the climbing states' wall step).
class PlayerStateBase : public IPlayerState {
public:
    void Construct(IPlayerMovement& movement, IPlayerGraphics& graphics, ITypedStateMachine<IPlayerState>& stateMachine,
                   IPlayerActiveParameters& playerParameters, IPlayerControls& controls) override;
    // Every state's entry starts with "Go to state <its class name>" in the log.
    void OnEnter() override;
    void OnExit() override {}
    void Tick(float deltaTime) override;

    // The travel direction's angle along the surface, in [0, 360): 0 on a floor, 90 up a wall, 180 along a
    // ceiling, 270 straight down.
    float CurrentGroundAngle() const;
    SurfaceMovementType CurrentMovementType() const;

protected:
    virtual const std::string& Name() const = 0;

    bool Touch() const;
    bool Held() const;
    template <class TState>
    void GoTo() {
        _stateMachine->GoToState<TState>();
    }

    void Reverse();
    void Drop();
    void PushJump();
    void Land();
    void DriftTurn();
    // The climbing states' step on a surface. Returns true when the surface is still climbed and the state's own
    // rule applies; otherwise it has turned the character round or sent it to another state.
    bool WallStep();
    // The climbing states' step: a tap pushes off, losing the surface drifts off, otherwise the wall step.
    // Returns true when the state's own rule for a climbed surface applies.
    bool ClimbingStep();

    IPlayerMovement* _movement = nullptr;
    IPlayerGraphics* _graphics = nullptr;
    ITypedStateMachine<IPlayerState>* _stateMachine = nullptr;
    IPlayerActiveParameters* _playerParameters = nullptr;
    IPlayerControls* _controls = nullptr;
};

// Gives a state its log name from its type.
template <class TSelf>
class PlayerState : public PlayerStateBase {
protected:
    const std::string& Name() const override { return engine::TypeName<TSelf>(); }
};

}  // namespace clamber
