#include "engine/ui/EventTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void EventTrigger::Awake() {
    RectTransform::Of(gameObject());
}

void EventTrigger::AddEntry(EventTriggerType type, Callback callback) {
    _entries.push_back(Entry{type, std::move(callback)});
}

bool EventTrigger::Handles(EventTriggerType type) const {
    for (const Entry& entry : _entries) {
        if (entry.eventID == type) {
            return true;
        }
    }
    return false;
}

void EventTrigger::Invoke(EventTriggerType type, PointerEventData& event) {
    // A callback may change the entries (clear them, add more): call the ones there were when the event came.
    std::vector<Callback> callbacks;
    for (const Entry& entry : _entries) {
        if (entry.eventID == type && entry.callback) {
            callbacks.push_back(entry.callback);
        }
    }
    for (const Callback& callback : callbacks) {
        callback(event);
    }
}

}  // namespace engine
