#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace clamber {

class CheckPoint;

// Shows whether its checkpoint is used: green and "Active" when it is, red and "Inactive" when not.
class CheckPointGraphics : public engine::Component {
public:
    void SetParts(CheckPoint* checkPoint, engine::Animator* animator, engine::GameObject* redIndicator,
                  engine::GameObject* greenIndicator) {
        _checkPoint = checkPoint;
        _animator = animator;
        _redIndicator = redIndicator;
        _greenIndicator = greenIndicator;
    }

    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void Show(bool used);

    CheckPoint* _checkPoint = nullptr;
    engine::Animator* _animator = nullptr;
    engine::GameObject* _redIndicator = nullptr;
    engine::GameObject* _greenIndicator = nullptr;
    engine::Disposable _subscription;
};

}  // namespace clamber
