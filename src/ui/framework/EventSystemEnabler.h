#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace clamber {

// Each additively loaded UI scene brings an input-event system for when it runs alone; only the first one
// switched on may route input.
class EventSystemEnabler : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;

private:
    engine::GameObject* _evenSystem = nullptr;
};

}  // namespace clamber
