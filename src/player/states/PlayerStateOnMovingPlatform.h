#pragma once

#include "engine/core/Ref.h"
#include "player/states/PlayerStateBase.h"

namespace clamber {

class MovingPlatformContact;

// Riding a moving platform, held at its contact point with physics off; a tap jumps off.
class PlayerStateOnMovingPlatform : public PlayerState<PlayerStateOnMovingPlatform> {
public:
    void SetTarget(MovingPlatformContact* contact);

    void OnEnter() override;
    void Tick(float deltaTime) override;
    void OnExit() override;

private:
    engine::Ref<MovingPlatformContact> _contact;
};

}  // namespace clamber
