#pragma once

#include "common/IHint.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace clamber {

// The hint: a bird whose model (placed inactive) appears when shown and, once shown, keeps `_offset` units from the
// player on the way to the finish, in front of the level so nothing hides it.
class Bird : public engine::Component, public IHint {
public:
    Bird();
    ~Bird() override;

    void SetParts(engine::GameObject* modelContainer, float offset) {
        _modelContainer = modelContainer;
        _offset = offset;
    }

    void ShowHint(engine::Transform& player, engine::Transform& finish) override;

    void Bind(engine::FieldBinder& binder) override;
    void LateUpdate() override;

private:
    engine::GameObject* _modelContainer = nullptr;
    float _offset = 2.0f;
    engine::Ref<engine::GameObject> _player;
    engine::Ref<engine::GameObject> _finish;
};

}  // namespace clamber
