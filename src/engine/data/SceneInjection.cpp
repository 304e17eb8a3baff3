#include "engine/data/SceneInjection.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"

namespace engine {

void InjectGameObject(IObjectResolver& resolver, GameObject& object) {
    const TypeRegistry& registry = TypeRegistry::Current();
    // Copy first: a Construct may add components or children.
    std::vector<Component*> components;
    for (const auto& component : object.components()) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        if (const ComponentType* type = registry.FindComponent(*component); type != nullptr && type->inject) {
            type->inject(resolver, *component);
        }
    }
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children) {
        InjectGameObject(resolver, child->gameObject());
    }
}

}  // namespace engine
