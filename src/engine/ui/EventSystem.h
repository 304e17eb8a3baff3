#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

// Routes the frame's pointer events to the UI, before the fixed steps: each event goes to the topmost raycast
// target under the pointer (canvases by sorting order, then hierarchy order), and from there to the nearest
// object at or above it that handles it, so a tap on a button never reaches what lies under it.
// Keys: arrows, the d-pad and the left stick move a focus over the controls (FocusNavigator), and Enter and the
// gamepad's south button press the focused one as a tap would. Space, and the south button while nothing is
// focused, press and release like a tap where the pointer is (the screen's centre before any pointer was seen)
// and hide the focus. Escape and the gamepad's east button are the back action of the topmost canvas that has
// an IBackHandler.
class EventSystem : public EngineSystem {
public:
    // A tap through a key is a pointer of its own, so it never interferes with a finger or the mouse.
    static constexpr int32_t kSpacePointerId = -1;
    static constexpr int32_t kGamepadPointerId = -2;
    // The pointer that presses the focused control.
    static constexpr int32_t kFocusPointerId = -3;

    EventSystem();
    ~EventSystem() override;

    void OnPointerRouting() override;

    // The running engine's event system. Current() throws GameError when there is none.
    static EventSystem& Current();
    static EventSystem* TryCurrent();

    // One pointer event in window pixels (y down), as Input delivers them.
    void ProcessPointer(const PointerEvent& event);
    void ProcessKeys(const Input& input);
    // Asks the topmost canvas's back handler; false when no canvas has one.
    bool Back();

    // The object under a pointer as of its last event, or null.
    GameObject* hoveredObject(int32_t pointerId) const;
    bool IsPointerOverUi(int32_t pointerId) const { return hoveredObject(pointerId) != nullptr; }

    FocusNavigator& focus() { return _focus; }
    const FocusNavigator& focus() const { return _focus; }

    // How far a pressed pointer moves (window pixels) before it drags rather than taps.
    float dragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

private:
    struct PointerState {
        int32_t id = 0;
        bool pressed = false;
        bool eligibleForClick = false;
        PointerEventData data;
        // The objects it is over, the raycast target's first and its UI parents after: each has had an enter.
        std::vector<Ref<GameObject>> entered;
        // Targets count while their objects are there and active; one seen gone or inactive is dropped for good.
        Ref<GameObject> downTarget;
        Ref<GameObject> upTarget;
        Ref<GameObject> clickTarget;
        Ref<GameObject> dragTarget;
        glm::vec2 pressScreen{0.0f};
    };

    PointerState& StateFor(int32_t id);
    void Press(PointerState& state, glm::vec2 world, glm::vec2 screen);
    void Move(PointerState& state, glm::vec2 world, glm::vec2 screen);
    void Release(PointerState& state, glm::vec2 world);
    void UpdateHover(PointerState& state, GameObject* target);
    void KeyTap(int32_t pointerId, bool down, bool up, bool held);
    GameObject* HitObject(glm::vec2 world);

    std::vector<PointerState> _pointers;
    glm::vec2 _lastPointerScreen{0.0f};
    bool _pointerSeen = false;
    float _screenHeight = 0;
    float _screenShortSide = 0;
    float _dragThreshold = 10.0f;
    FocusNavigator _focus{*this};
};

}  // namespace engine
