#pragma once

#include <glm/vec2.hpp>

#include "player/states/PlayerStateBase.h"

namespace clamber {

// A jump: from the ground, in the air (which turns the character round), by a bounce pad in a set direction, or
// frozen mid-air by a trigger until the next tap. Holding the first jump prolongs it.
class PlayerStateJumping : public PlayerState<PlayerStateJumping> {
public:
    enum class Mode { Simple = 0, TargetDirection = 1 };

    void OnEnter() override;
    void Tick(float deltaTime) override;
    void OnExit() override;

    // These prepare the next entry and are reset by it.
    void AirLock() { _lockedInAir = true; }
    void SetTargetDirectionMode(glm::vec2 direction, float speed);
    void SetCustomSpeed(float speed) { _speed = speed; }
    void UseFreeJump() { _freeJump = true; }
    void SetPushAnimation() { _pushAnimation = true; }
    // A jump off a moving platform's top. The platform catches the character as it comes within reach, often
    // still falling, and switches its movement off there, so the movement's own state says nothing of it.
    void JumpOffPlatform() { _offPlatform = true; }

    // The launch along the surface under the character; a speed of 0 means the player's jump speed.
    void Jump(float speed);

    bool LockedInAir() const { return _lockedInAir; }
    float JumpTimeRemaining() const { return _jumpTimeRemaining; }

private:
    void JumpInTargetDirection();
    // On a surface (or a platform's top) rather than in the air.
    bool Standing() const;
    glm::vec2 JumpDirection() const;

    glm::vec2 _direction{0.0f};  // target direction in TargetDirection mode
    float _speed = 0.0f;         // custom jump speed; 0 = the player's jump speed
    bool _pushAnimation = false;
    Mode _mode = Mode::Simple;
    float _jumpTimeRemaining = 0.0f;  // s the jump may still be prolonged by holding
    float _jumpTime = 0.2f;           // s a first jump can be prolonged
    glm::vec2 _savedDirection{0.0f};
    float _savedSpeed = 0.0f;
    bool _freeJump = false;  // the next entry jumps without needing or using a jump
    bool _lockedInAir = false;
    bool _offPlatform = false;  // this entry's jump leaves a platform's top, as from a floor
};

}  // namespace clamber
