#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BackHandlerSearch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlerSearch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBackHandler.h"
#include "engine/ui/KeyAsPress.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The drag threshold is set for a screen about this tall; larger screens scale it up.
constexpr float kThresholdReferenceSide = 1080.0f;
// Window pixels a mouse moves before it counts as the player using it (hiding the keys' focus).
constexpr float kPointerUseDistance = 2.0f;
// How many nested UI objects one pointer's enter and exit follow.
constexpr size_t kMaxUiDepth = 32;

// A target counts while its object is there and active: once deactivated or destroyed it gets nothing more.
GameObject* Live(const Ref<GameObject>& target) {
    GameObject* object = target.get();
    return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

void DropIfGone(Ref<GameObject>& target) {
    if (Live(target) == nullptr) {
        target.reset();
    }
}

// Calls `call` on each of `target`'s handlers of this kind. Handlers are collected first (one may add
// components), and the walk stops once the target is deactivated or destroyed by one of them.
template <class Handler, class Call>
void Execute(const Ref<GameObject>& target, EventTriggerType type, Call&& call) {
    GameObject* object = Live(target);
    if (object == nullptr) {
        return;
    }
    Handler* handlers[16];
    size_t count = 0;
    for (const auto& component : object->components()) {
        if (count < std::size(handlers) && EventHandlerSearch::Offers<Handler>(*component, type)) {
            handlers[count++] = dynamic_cast<Handler*>(component.get());
        }
    }
    for (size_t i = 0; i < count && Live(target) != nullptr; ++i) {
        call(*handlers[i]);
    }
}

}  // namespace

// Room for every finger, the mouse and the keys: states are never moved while a handler holds one.
EventSystem::EventSystem() {
    _pointers.reserve(16);
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Current() {
    EventSystem* system = TryCurrent();
    if (system == nullptr) {
        throw GameError("No EventSystem is running");
    }
    return *system;
}

EventSystem* EventSystem::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine != nullptr ? engine->GetSystem<EventSystem>() : nullptr;
}

void EventSystem::OnPointerRouting() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) {
        return;
    }
    const Input& input = engine->input();
    // A held direction repeats, and a shown focus follows the screens, so keys count while held.
    if (input.pointerEvents().empty() && input.keyEvents().empty() && !_focus.shown()) {
        return;
    }
    // Taps hit what the player sees: the layout as it is now, including this frame's changes before routing.
    Canvas::ForceUpdateCanvases();
    bool pointerUsed = false;
    for (const PointerEvent& event : input.pointerEvents()) {
        // A window reports the mouse where it rests when it appears or changes: only a real move counts as use.
        const bool moved = !_pointerSeen || glm::length(event.position - _lastPointerScreen) >= kPointerUseDistance;
        pointerUsed = pointerUsed || (event.id >= 0 && (event.phase != PointerPhase::Move || moved));
        ProcessPointer(event);
    }
    if (pointerUsed) {
        _focus.Hide();
    }
    ProcessKeys(input);
}

EventSystem::PointerState& EventSystem::StateFor(int32_t id) {
    for (PointerState& state : _pointers) {
        if (state.id == id) {
            return state;
        }
    }
    PointerState& state = _pointers.emplace_back();
    state.id = id;
    state.data.pointerId = id;
    state.entered.reserve(kMaxUiDepth);
    return state;
}

void EventSystem::ProcessPointer(const PointerEvent& event) {
    if (Engine* engine = Engine::TryCurrent()) {
        _screenHeight = static_cast<float>(engine->input().screenSize().y);
        _screenShortSide = static_cast<float>(std::min(engine->input().screenSize().x, engine->input().screenSize().y));
    }
    if (event.id >= 0) {
        _lastPointerScreen = event.position;
        _pointerSeen = true;
    }
    const glm::vec2 world(event.position.x, _screenHeight - event.position.y);
    PointerState& state = StateFor(event.id);
    for (Ref<GameObject>* target : {&state.downTarget, &state.upTarget, &state.clickTarget, &state.dragTarget}) {
        DropIfGone(*target);
    }
    switch (event.phase) {
        case PointerPhase::Down:
            Press(state, world, event.position);
            break;
        case PointerPhase::Move:
            Move(state, world, event.position);
            break;
        case PointerPhase::Up:
            Release(state, world);
            break;
    }
}

void EventSystem::Press(PointerState& state, glm::vec2 world, glm::vec2 screen) {
    if (state.pressed) {
        // A second press without a release (a lost event): the first press ends here.
        Release(state, world);
    }
    state.data.delta = world - state.data.position;
    state.data.position = world;
    state.data.pressPosition = world;
    state.data.dragging = false;
    state.pressScreen = screen;
    const Ref<GameObject> hit = HitObject(world);
    UpdateHover(state, hit.get());
    state.pressed = true;
    state.eligibleForClick = true;
    // Targets are chosen before any handler runs, so what a handler changes can't redirect this press.
    state.downTarget = EventHandlerSearch::Find<IPointerDownHandler>(hit.get(), EventTriggerType::PointerDown);
    state.upTarget = EventHandlerSearch::Find<IPointerUpHandler>(hit.get(), EventTriggerType::PointerUp);
    state.clickTarget = EventHandlerSearch::Find<IPointerClickHandler>(hit.get(), EventTriggerType::PointerClick);
    state.dragTarget = EventHandlerSearch::Find<IDragHandler>(hit.get(), EventTriggerType::Drag);
    Execute<IPointerDownHandler>(state.downTarget, EventTriggerType::PointerDown,
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(state.data); });
    Execute<IInitializePotentialDragHandler>(
        state.dragTarget, EventTriggerType::Drag,
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(state.data); });
}

void EventSystem::Move(PointerState& state, glm::vec2 world, glm::vec2 screen) {
    state.data.delta = world - state.data.position;
    state.data.position = world;
    UpdateHover(state, HitObject(world));
    if (!state.pressed) {
        return;
    }
    const float threshold = _dragThreshold * std::max(1.0f, _screenShortSide / kThresholdReferenceSide);
    if (Live(state.dragTarget) != nullptr && !state.data.dragging &&
        glm::length(screen - state.pressScreen) >= threshold) {
        state.data.dragging = true;
        const Ref<GameObject> dragTarget = state.dragTarget;
        Execute<IBeginDragHandler>(dragTarget, EventTriggerType::BeginDrag,
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(state.data); });
        // The drag takes the pointer over: a pressed button under it lets go without a click.
        GameObject* dragObject = dragTarget.get();
        if (Live(state.downTarget) != dragObject || Live(state.clickTarget) != dragObject) {
            if (Live(state.upTarget) != dragObject) {
                Execute<IPointerUpHandler>(state.upTarget, EventTriggerType::PointerUp,
                                           [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
            }
            state.downTarget.reset();
            state.upTarget.reset();
            state.clickTarget.reset();
            state.eligibleForClick = false;
        }
    }
    if (state.data.dragging) {
        Execute<IDragHandler>(state.dragTarget, EventTriggerType::Drag, [&](IDragHandler& h) { h.OnDrag(state.data); });
    }
}

void EventSystem::Release(PointerState& state, glm::vec2 world) {
    state.data.delta = world - state.data.position;
    state.data.position = world;
    const Ref<GameObject> hit = HitObject(world);
    UpdateHover(state, hit.get());
    // Compared with the click target, never followed: an up handler may take it away.
    const GameObject* clickUnder =
        EventHandlerSearch::Find<IPointerClickHandler>(hit.get(), EventTriggerType::PointerClick);
    const Ref<GameObject> upTarget = state.upTarget;
    const Ref<GameObject> clickTarget = state.eligibleForClick ? state.clickTarget : nullptr;
    const Ref<GameObject> dragTarget = state.data.dragging ? state.dragTarget : nullptr;
    state.pressed = false;
    state.eligibleForClick = false;
    for (Ref<GameObject>* target : {&state.downTarget, &state.upTarget, &state.clickTarget, &state.dragTarget}) {
        target->reset();
    }
    Execute<IPointerUpHandler>(upTarget, EventTriggerType::PointerUp,
                               [&](IPointerUpHandler& h) { h.OnPointerUp(state.data); });
    if (GameObject* click = Live(clickTarget); click != nullptr && click == clickUnder) {
        Execute<IPointerClickHandler>(clickTarget, EventTriggerType::PointerClick,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(state.data); });
    }
    Execute<IEndDragHandler>(dragTarget, EventTriggerType::EndDrag,
                             [&](IEndDragHandler& h) { h.OnEndDrag(state.data); });
    state.data.dragging = false;
    // A lifted finger (or a key's tap) hovers over nothing; the mouse stays where it is.
    if (state.id != 0) {
        UpdateHover(state, nullptr);
    }
}

void EventSystem::UpdateHover(PointerState& state, GameObject* target) {
    // What went away or was deactivated has had its last event; the rest stays entered.
    std::erase_if(state.entered, [](const Ref<GameObject>& object) { return Live(object) == nullptr; });
    if ((state.entered.empty() ? nullptr : state.entered.front().get()) == target) {
        return;
    }
    // Objects above both the old and the new target stay entered.
    Ref<GameObject> newChain[kMaxUiDepth];
    size_t newCount = 0;
    size_t common = state.entered.size();
    for (GameObject* o = target; o != nullptr && newCount < std::size(newChain); o = EventHandlerSearch::UiParent(*o)) {
        auto found = std::find(state.entered.begin(), state.entered.end(), o);
        if (found != state.entered.end()) {
            common = static_cast<size_t>(found - state.entered.begin());
            break;
        }
        newChain[newCount++] = o;
    }
    Ref<GameObject> left[kMaxUiDepth];
    std::copy_n(state.entered.begin(), common, left);
    state.entered.erase(state.entered.begin(), state.entered.begin() + static_cast<std::ptrdiff_t>(common));
    if (state.entered.size() + newCount > kMaxUiDepth) {
        state.entered.resize(kMaxUiDepth - newCount);
    }
    state.entered.insert(state.entered.begin(), newChain, newChain + newCount);
    state.data.pointerEnter = target;
    for (size_t i = 0; i < common; ++i) {
        Execute<IPointerExitHandler>(left[i], EventTriggerType::PointerExit,
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(state.data); });
    }
    for (size_t i = newCount; i-- > 0;) {
        Execute<IPointerEnterHandler>(newChain[i], EventTriggerType::PointerEnter,
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(state.data); });
    }
}

void EventSystem::ProcessKeys(const Input& input) {
    // Space is the jump key of a level: always a tap where the pointer is, never a press of the focused control.
    if (input.GetKeyDown(Key::Space)) {
        _focus.Hide();
    }
    KeyTap(kSpacePointerId, input.GetKeyDown(Key::Space), input.GetKeyUp(Key::Space), input.GetKey(Key::Space));
    if (!_focus.ProcessKeys(input)) {
        if (input.GetKeyDown(Key::GamepadSouth)) {
            _focus.Hide();
        }
        KeyTap(kGamepadPointerId, input.GetKeyDown(Key::GamepadSouth), input.GetKeyUp(Key::GamepadSouth),
               input.GetKey(Key::GamepadSouth));
    }
    if (input.GetKeyDown(Key::Escape) || input.GetKeyDown(Key::GamepadEast)) {
        Back();
    }
}

void EventSystem::KeyTap(int32_t pointerId, bool down, bool up, bool held) {
    glm::vec2 at = _lastPointerScreen;
    if (!_pointerSeen) {
        if (Engine* engine = Engine::TryCurrent()) {
            at = glm::vec2(engine->input().screenSize()) * 0.5f;
        }
    }
    auto press = [&] { ProcessPointer({PointerPhase::Down, pointerId, at}); };
    auto release = [&] { ProcessPointer({PointerPhase::Up, pointerId, at}); };
    PlayKeyAsPress(down, up, held, press, release);
}

GameObject* EventSystem::HitObject(glm::vec2 world) {
    Graphic* graphic = GraphicRaycaster::Raycast(world);
    return graphic != nullptr ? &graphic->gameObject() : nullptr;
}

GameObject* EventSystem::hoveredObject(int32_t pointerId) const {
    for (const PointerState& state : _pointers) {
        if (state.id == pointerId) {
            for (const Ref<GameObject>& object : state.entered) {
                if (GameObject* live = Live(object)) {
                    return live;
                }
            }
            return nullptr;
        }
    }
    return nullptr;
}

bool EventSystem::Back() {
    IBackHandler* handler = BackHandlerSearch::Topmost();
    if (handler == nullptr) {
        return false;
    }
    handler->OnBack();
    return true;
}

}  // namespace engine
