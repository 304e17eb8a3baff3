#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// A list of (event kind, callback) entries called when its object gets that pointer event. It takes only the
// kinds it has entries for, so an object with a press entry still lets a drag go to the scroll view above it.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IEventFilter {
public:
    using Callback = std::function<void(PointerEventData&)>;
    struct Entry {
        EventTriggerType eventID;
        Callback callback;
    };

    void Awake() override;

    void AddEntry(EventTriggerType type, Callback callback);
    void ClearEntries() { _entries.clear(); }
    const std::vector<Entry>& entries() const { return _entries; }

    bool Handles(EventTriggerType type) const override;
    void OnPointerEnter(PointerEventData& event) override { Invoke(EventTriggerType::PointerEnter, event); }
    void OnPointerExit(PointerEventData& event) override { Invoke(EventTriggerType::PointerExit, event); }
    void OnPointerDown(PointerEventData& event) override { Invoke(EventTriggerType::PointerDown, event); }
    void OnPointerUp(PointerEventData& event) override { Invoke(EventTriggerType::PointerUp, event); }
    void OnPointerClick(PointerEventData& event) override { Invoke(EventTriggerType::PointerClick, event); }
    void OnBeginDrag(PointerEventData& event) override { Invoke(EventTriggerType::BeginDrag, event); }
    void OnDrag(PointerEventData& event) override { Invoke(EventTriggerType::Drag, event); }
    void OnEndDrag(PointerEventData& event) override { Invoke(EventTriggerType::EndDrag, event); }

private:
    void Invoke(EventTriggerType type, PointerEventData& event);

    std::vector<Entry> _entries;
};

}  // namespace engine
