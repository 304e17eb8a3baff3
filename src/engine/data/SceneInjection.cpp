/*
 * Hands services to components by walking an object's tree depth first, looking up each
 * component's injection function in the running engine's TypeRegistry.
 */
#include "engine/data/SceneInjection.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void InjectGameObject(IObjectResolver& resolver, GameObject& object) {
    // Copy first: a Construct may add components or children.
    std::vector<Component*> components;
    for (const auto& component : object.components()) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        InjectComponent(resolver, *component);
    }
    // Read only after the components above were injected, so children added by their Construct are
    // visited too.
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        InjectGameObject(resolver, child->gameObject());
    }
}

void InjectComponent(IObjectResolver& resolver, Component& component) {
    const ComponentType* type = TypeRegistry::Current().FindComponent(component);
    // Marking comes last, so a component whose type has nothing to inject stays unmarked.
    if (type != nullptr && type->inject && component.MarkInjected()) {
        type->inject(resolver, component);
    }
}

}  // namespace engine
