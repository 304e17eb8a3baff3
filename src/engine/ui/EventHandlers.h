#pragma once

#include <span>

#include "engine/data/EnumNames.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// The pointer events a UI object can receive. The event system finds, for each event, the nearest object at or
// above the one under the pointer that has a component implementing that event's handler.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};
inline std::span<const EnumName> EnumNames(EventTriggerType) {
    static constexpr EnumName names[] = {{"PointerEnter", 0}, {"PointerExit", 1}, {"PointerDown", 2}, {"PointerUp", 3},
                                         {"PointerClick", 4}, {"BeginDrag", 5},   {"Drag", 6},        {"EndDrag", 7}};
    return names;
}

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

// Also sent when a pressed pointer slides off the object, and to every hovered object when a finger lifts.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// A press and a release on the same object, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

// Sent on the press to the object that would be dragged, before it is known whether a drag follows.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

// A handler of many kinds that wants only some of them: objects it lacks an interest in don't stop the search,
// so a list item with a press callback still lets its scroll view be dragged.
class IEventFilter {
public:
    virtual ~IEventFilter() = default;
    virtual bool Handles(EventTriggerType type) const = 0;
};

}  // namespace engine
