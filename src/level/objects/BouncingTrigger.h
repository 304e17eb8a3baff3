#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"

namespace clamber {

// A bounce pad. The player reads the jump from it on contact; the pad itself only announces the bounce.
class BouncingTrigger : public engine::Component {
public:
    float CustomJumpSpeed() const { return _customJumpSpeed; }
    void SetCustomJumpSpeed(float value) { _customJumpSpeed = value; }
    bool UsePlayerDirection() const { return _usePlayerDirection; }
    void SetUsePlayerDirection(bool value) { _usePlayerDirection = value; }
    // In the pad's local frame.
    glm::vec2 CustomDirection() const { return _customDirection; }
    void SetCustomDirection(glm::vec2 value) { _customDirection = value; }
    // The jump direction in the world when the pad does not follow the player's own: normalized, or zero for
    // a pad without a direction.
    glm::vec2 WorldJumpDirection() const;

    engine::IObservable<engine::Unit>& OnBounce() { return _onBounce; }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    float _customJumpSpeed = 0.0f;
    bool _usePlayerDirection = false;
    glm::vec2 _customDirection{0.0f};
    engine::Subject<> _onBounce;
    engine::Disposable _subscription;
};

}  // namespace clamber
