#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Who takes a kind of pointer event: the event system's search, shared with what predicts where a tap goes
// (scripted presses).
class EventHandlerSearch {
public:
    // The parent of a UI object, when it is a UI object too.
    static GameObject* UiParent(GameObject& object) {
        Transform* parent = object.transform().parent();
        if (parent == nullptr || parent->gameObject().GetComponent<RectTransform>() == nullptr) {
            return nullptr;
        }
        return &parent->gameObject();
    }

    // Whether `component` is live and takes this kind of event.
    template <class Handler>
    static bool Offers(Component& component, EventTriggerType type) {
        if (!component.isActiveAndEnabled() || dynamic_cast<Handler*>(&component) == nullptr) {
            return false;
        }
        auto* filter = dynamic_cast<IEventFilter*>(&component);
        return filter == nullptr || filter->Handles(type);
    }

    // The nearest UI object at or above `start` with a component that takes this kind of event.
    template <class Handler>
    static GameObject* Find(GameObject* start, EventTriggerType type) {
        for (GameObject* object = start; object != nullptr; object = UiParent(*object)) {
            for (const auto& component : object->components()) {
                if (Offers<Handler>(*component, type)) {
                    return object;
                }
            }
        }
        return nullptr;
    }
};

}  // namespace engine
