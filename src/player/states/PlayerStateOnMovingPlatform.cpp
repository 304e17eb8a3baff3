#include "player/states/PlayerStateOnMovingPlatform.h"

#include "common/IMovable.h"
#include "level/objects/MovingPlatformContact.h"
#include "player/IPlayerActiveParameters.h"
#include "player/IPlayerControls.h"
#include "player/IPlayerMovement.h"
#include "player/graphics/IPlayerGraphics.h"
#include "player/states/PlayerStateJumping.h"

namespace clamber {

void PlayerStateOnMovingPlatform::SetTarget(MovingPlatformContact* contact) {
    _contact = contact;
}

void PlayerStateOnMovingPlatform::OnEnter() {
    PlayerStateBase::OnEnter();
    if (auto* rider = dynamic_cast<IMovable*>(_movement); rider != nullptr && _contact && _contact->Platform()) {
        _contact->Platform()->StartContact(*rider);
    }
    // The contact area reaches above the top, so a character dropping onto the platform is often taken still
    // in the air: set it down on the top rather than leave it hovering there for the ride.
    if (_contact && _contact->Platform() && _contact->Platform()->MainCollider()) {
        _movement->StandOn(*_contact->Platform()->MainCollider());
    }
    _graphics->PlayIdleAnimation();
    _movement->TurnOffPhysics();
}

void PlayerStateOnMovingPlatform::Tick(float) {
    if (Touch()) {
        _stateMachine->GetState<PlayerStateJumping>().JumpOffPlatform();
        GoTo<PlayerStateJumping>();
    }
}

void PlayerStateOnMovingPlatform::OnExit() {
    _movement->TurnOnPhysics();
    if (auto* rider = dynamic_cast<IMovable*>(_movement); rider != nullptr && _contact && _contact->Platform()) {
        _contact->Platform()->EndContact(*rider);
    }
}

}  // namespace clamber
