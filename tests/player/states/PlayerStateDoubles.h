/*
 * Lets the player's states run without physics, drawing or input: a test sets what the fakes
 * report, steps the current state and reads back what it asked for. Each step ticks that state,
 * which reads controls and movement, gives orders to movement and graphics, and may switch the
 * machine to another state. The states share one set of fakes and parameters, so a value changed
 * by a test or by one state is there for the next. Nothing here simulates motion, so a test has to
 * land the character or change its surface by hand.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/IMovable.h"
#include "common/state_machine/TypedStateMachine.h"
#include "player/IPlayerControls.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/IPlayerMovement.h"
#include "player/PlayerActiveParameters.h"
#include "player/PlayerParameters.h"
#include "player/movement/CustomStickyMovementParameters.h"
#include "player/movement/StickyMovementParams.h"
#include "player/states/PlayerStates.h"

namespace clamber::test {

// A character whose surface, speeds and wall distance a test sets; it records what the states ask of it.
class FakeMovement : public IPlayerMovement, public IMovable {
public:
    // One launch as it was asked for; the direction is stored unscaled, so a test can see whether
    // the state normalised it.
    struct Jump {
        glm::vec2 direction;
        float speed;
    };

    // The defaults describe a character at rest on a flat floor, facing left, with physics on.
    bool movingRight = false;
    bool onGround = true;
    bool physicsOn = true;
    glm::vec2 groundNormal{0.0f, 1.0f};
    glm::vec2 actualMoveDirection{0.0f};
    glm::vec2 fallingSpeed{0.0f};
    float forwardSpeed = 5.5f;
    // Far enough to count as no wall ahead; a test that wants one sets a small distance and a
    // normal.
    float frontWallDistance = 100.0f;
    glm::vec2 frontWallNormal{0.0f};
    float runningMultiplier = 0.0f;
    // Only stored and handed back: this class neither follows nor frees it. It is null until
    // somebody sets one.
    SurfaceSlideTimeSetup* slideSetup = nullptr;
    std::vector<Jump> jumps;

    bool MovingRight() const override { return movingRight; }
    void SetRightDirection() override { movingRight = true; }
    void SetLeftDirection() override { movingRight = false; }
    // The sign is taken from the side faced at the time of the call. Turning round later leaves
    // the multiplier as it is until this is called again.
    void StartMoving() override { runningMultiplier = movingRight ? 1.0f : -1.0f; }
    void StopMoving() override { runningMultiplier = 0.0f; }
    // The same as StopMoving, as the fake has no slowing down that could be skipped.
    void StopMovingInstantly() override { runningMultiplier = 0.0f; }
    void ResetAllMovement() override {}
    // The normal is written on each call, even with no wall in reach, so a caller has to go by the
    // distance returned.
    float GetDistanceToFrontWall(glm::vec2& normal) const override {
        normal = frontWallNormal;
        return frontWallDistance;
    }
    void TurnOnPhysics() override { physicsOn = true; }
    void TurnOffPhysics() override { physicsOn = false; }
    void SetSlideSetup(SurfaceSlideTimeSetup* setup) override { slideSetup = setup; }
    glm::vec2 GroundNormal() const override { return groundNormal; }
    glm::vec2 ActualMoveDirection() const override { return actualMoveDirection; }
    // The ground normal turned clockwise by 90 degrees: a floor's (0, 1) gives (1, 0). The side
    // faced plays no part, so it is the same for a character moving left.
    glm::vec2 ForwardMoveDirection() const override { return glm::vec2(groundNormal.y, -groundNormal.x); }
    glm::vec2 FallingSpeed() const override { return fallingSpeed; }
    void SetFallingSpeed(glm::vec2 value) override { fallingSpeed = value; }
    float ForwardSpeed() const override { return forwardSpeed; }
    bool OnGround() const override { return onGround; }
    // Besides being recorded, a launch takes the character off the ground at once. No method of
    // this class sets the flag again, so a test has to do it to stage a landing.
    void JumpInDirection(glm::vec2 direction, float speed) override {
        jumps.push_back({direction, speed});
        onGround = false;
    }
    SurfaceSlideTimeSetup* GetCurrentSlideSetup() const override { return slideSetup; }
    void StandOn(const engine::Collider2D&) override {}
    glm::vec2 Position() const override { return glm::vec2(0.0f); }
    void SetPosition(glm::vec2) override {}
};

// Records every call by name ("TurnRight", "PlayClimbAnimation(false)").
class FakeGraphics : public IPlayerGraphics {
public:
    std::vector<std::string> calls;
    // Needs the exact text, arguments included, and says nothing about order or number. The record
    // is not cleared between steps, so a call from an earlier state also counts.
    bool Saw(const std::string& call) const {
        for (const auto& each : calls) {
            if (each == call) {
                return true;
            }
        }
        return false;
    }

    void PlayIdleAnimation() override { calls.push_back("PlayIdleAnimation"); }
    void PlayFallAnimation() override { calls.push_back("PlayFallAnimation"); }
    void PlayRunAnimation() override { calls.push_back("PlayRunAnimation"); }
    void PlayDeadAnimation() override { calls.push_back("PlayDeadAnimation"); }
    // The flag is made part of the name so that tests can tell the two kinds of climb apart. The
    // other calls that take an argument record just their name.
    void PlayClimbAnimation(bool forceClimb) override {
        calls.push_back(forceClimb ? "PlayClimbAnimation(true)" : "PlayClimbAnimation(false)");
    }
    void PlaySlideAnimation() override { calls.push_back("PlaySlideAnimation"); }
    void PlayJumpAnimation() override { calls.push_back("PlayJumpAnimation"); }
    void PlayPushAnimation() override { calls.push_back("PlayPushAnimation"); }
    void TurnRight() override { calls.push_back("TurnRight"); }
    void TurnLeft() override { calls.push_back("TurnLeft"); }
    void SetZeroRotation() override { calls.push_back("SetZeroRotation"); }
    void SetWallClimbingRotation(glm::vec2) override { calls.push_back("SetWallClimbingRotation"); }
    void PlayJumpEffect() override { calls.push_back("PlayJumpEffect"); }
    void PlayPushEffect(glm::vec2) override { calls.push_back("PlayPushEffect"); }
    void PlayLandSound() override { calls.push_back("PlayLandSound"); }
    void PlayJumpSound() override { calls.push_back("PlayJumpSound"); }
    void PlaySpring() override { calls.push_back("PlaySpring"); }
    void SetForwardSpeed(float) override { calls.push_back("SetForwardSpeed"); }
};

class FakeControls : public IPlayerControls {
public:
    bool touched = false;
    bool touchedThisFrame = false;
    bool Touched() const override { return touched; }
    bool TouchedThisFrame() const override { return touchedThisFrame; }
    // The touch of this frame lasts one step, as the fixture clears it, while the hold stays until
    // a test resets it. A tap with nothing more done therefore becomes a held touch.
    void Tap() { touched = touchedThisFrame = true; }
};

// The thirteen states over doubles of the movement, graphics and controls, with real parameters (jump speed 15,
// two jumps, the default angle thresholds).
class PlayerStatesFixture {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kJumpSpeed = 15.0f;

    PlayerStatesFixture() {
        StickyMovementParams::Values values;
        values.baseJumpSpeed = kJumpSpeed;
        baseParams = std::make_shared<StickyMovementParams>(values);
        // The base, with its jump speed, is in place before the states are registered and get to
        // see the parameters.
        sticky->SetBaseFrom(baseParams);
        RegisterPlayerStates(machine, movement, graphics, parameters, controls);
    }

    template <class TState>
    void Enter() {
        // The state's entry code runs within this call, before a step is made, so what it does on
        // entry can be checked straight away.
        machine.GoToState<TState>();
    }
    template <class TState>
    bool In() const {
        // Also true for a state derived from the one named, and false while there is no current
        // state.
        return dynamic_cast<TState*>(machine.GetCurrentState()) != nullptr;
    }
    // One physics step of the current state; the touch of this step is cleared after it, as the player does.
    void Step() {
        machine.GetCurrentState()->Tick(kStep);
        controls.touchedThisFrame = false;
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            Step();
        }
    }

    FakeMovement movement;
    FakeGraphics graphics;
    FakeControls controls;
    std::shared_ptr<StickyMovementParams> baseParams;
    std::shared_ptr<CustomStickyMovementParameters> sticky = std::make_shared<CustomStickyMovementParameters>();
    std::shared_ptr<PlayerParameters> playerParameters = std::make_shared<PlayerParameters>();
    // Members are built in the order they are declared, so the two parameter objects must stay
    // above this one, which is made from them. The machine comes last and is thus destroyed first,
    // while the fakes its states work on still exist.
    PlayerActiveParameters parameters{sticky, playerParameters};
    TypedStateMachine<IPlayerState> machine{true};
};

}  // namespace clamber::test
