#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace clamber {

// A marker on the character showing that one effect runs (the shield's bubble, the double coins' sign).
class CharacterEffectGraphics : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    void SetActivated(bool activated);

private:
    engine::GameObject* _container = nullptr;  // the object holding the effect's visual
};

}  // namespace clamber
