/*
 * Keeps a focus on one control of the current screen for keyboard and gamepad, moving it with
 * direction keys and pressing it on request. ProcessKeys checks the focus first, then handles
 * directions, then the two press keys. These steps share _candidates, which FocusSearch::Collect
 * refills while returning the canvas in charge, and the candidate pointers they pass around point
 * into that list. Focus is set through SetFocus and dropped altogether by Hide. A press goes to
 * the event system as a pointer with its own id, so the control gets the same down, up and click
 * as from a tap.
 */
#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlerSearch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyAsPress.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// How many covered screens' focus is kept for when their popups close.
constexpr size_t kRememberedScreens = 8;

// Other keys give nullopt, which ProcessDirections skips.
std::optional<MoveDirection> DirectionOf(Key key) {
    switch (key) {
        case Key::Left:
        case Key::GamepadDpadLeft:
        case Key::GamepadStickLeft:
            return MoveDirection::Left;
        case Key::Right:
        case Key::GamepadDpadRight:
        case Key::GamepadStickRight:
            return MoveDirection::Right;
        case Key::Up:
        case Key::GamepadDpadUp:
        case Key::GamepadStickUp:
            return MoveDirection::Up;
        case Key::Down:
        case Key::GamepadDpadDown:
        case Key::GamepadStickDown:
            return MoveDirection::Down;
        default:
            return std::nullopt;
    }
}

// Brings `control` into view in every scroll view it lies in, the nearest first.
void ScrollToShow(Selectable& control) {
    auto* rect = control.gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    // Follows plain Transform parents rather than UiParent, so an object without a RectTransform
    // in between doesn't end the walk.
    for (Transform* at = control.transform().parent(); at != nullptr; at = at->parent()) {
        if (auto* scroll = at->gameObject().GetComponent<ScrollRect>();
            scroll != nullptr && scroll->isActiveAndEnabled()) {
            scroll->ScrollIntoView(*rect);
        }
    }
}

}  // namespace

// The result concerns the south button alone: on false, EventSystem plays it as a tap where the
// pointer is. Enter has no such fallback, so its result is dropped.
bool FocusNavigator::ProcessKeys(const Input& input) {
    Validate();
    ProcessDirections(input);
    ProcessPress(Key::Enter, input);
    return ProcessPress(Key::GamepadSouth, input);
}

// Each press in the frame moves one step, and the last one becomes the key that repeats.
// Key::Count means no key is held.
void FocusNavigator::ProcessDirections(const Input& input) {
    bool pressed = false;
    for (const KeyEvent& event : input.keyEvents()) {
        const std::optional<MoveDirection> direction = DirectionOf(event.key);
        if (event.down && direction) {
            pressed = true;
            _heldKey = event.key;
            _heldDirection = *direction;
            _repeatIn = kRepeatDelay;
            Move(*direction);
        }
    }
    // A fresh press has already moved and set the full delay, so the timer starts running on the
    // next frame.
    if (pressed || _heldKey == Key::Count) {
        return;
    }
    if (!input.GetKey(_heldKey)) {
        _heldKey = Key::Count;
        return;
    }
    _repeatIn -= Time::unscaledDeltaTime();
    // The overshoot carries into the next interval: with an interval of 0.1, a timer at -0.02
    // restarts at 0.08. An overshoot longer than the interval is cut to 0, so missed steps aren't
    // made up in a burst.
    if (_repeatIn <= 0) {
        // One step a frame at most, however long the frame.
        _repeatIn = std::max(_repeatIn + kRepeatInterval, 0.0f);
        Move(_heldDirection);
    }
}

bool FocusNavigator::ProcessPress(Key key, const Input& input) {
    const bool down = input.GetKeyDown(key);
    const bool up = input.GetKeyUp(key);
    bool taken = false;
    auto release = [&] {
        // Only the key that began the press ends it, and at the stored point, so the up lands
        // where the down did even if the focus has moved or been hidden since.
        if (_pressKey == key) {
            _events.ProcessPointer({PointerPhase::Up, EventSystem::kFocusPointerId, _pressAt});
            _pressKey = Key::Count;
            taken = true;
        }
    };
    auto press = [&] {
        if (focused() == nullptr) {
            // Enter shows the focus; the south button taps where the pointer is, as it always did.
            if (key == Key::Enter) {
                Show();
                taken = true;
            }
            return;
        }
        // Set before the pressable check, so a focused control that can't be pressed still uses up
        // the key and the south button doesn't turn into a tap elsewhere.
        taken = true;
        Canvas::ForceUpdateCanvases();
        FocusSearch::Collect(_candidates);
        const FocusSearch::Candidate* candidate = FocusSearch::Find(_candidates, focused());
        if (candidate == nullptr || !candidate->pressable) {
            if (candidate != nullptr) {
                ScrollToShow(*candidate->selectable);
            }
            return;
        }
        // If the other key still holds a press, this one takes over: the event system ends the
        // first press when a second down arrives for the same pointer, and the first key's release
        // is then ignored.
        _pressKey = key;
        _pressAt = candidate->pressAt;
        _events.ProcessPointer({PointerPhase::Down, EventSystem::kFocusPointerId, _pressAt});
    };
    PlayKeyAsPress(down, up, input.GetKey(key), press, release);
    return taken;
}

// While the control stays a candidate on the same canvas, only its centre is refreshed, so
// Replacement knows where it last was if it goes away.
void FocusNavigator::Validate() {
    if (!_shown) {
        return;
    }
    Canvas* canvas = FocusSearch::Collect(_candidates);
    Selectable* current = _focused.get();
    if (current != nullptr && canvas == _canvas.get()) {
        if (const FocusSearch::Candidate* candidate = FocusSearch::Find(_candidates, current)) {
            _lastCentre = candidate->box.center();
            return;
        }
    }
    SetFocus(Replacement(canvas), canvas);
}

// Needs _candidates freshly collected for `canvas`. Tries the control remembered for that canvas,
// then the nearest one if the canvas is unchanged, then the search from the screen's centre. Null
// when nothing fits.
const FocusSearch::Candidate* FocusNavigator::Replacement(Canvas* canvas) {
    Selectable* current = _focused.get();
    Canvas* old = _canvas.get();
    std::erase_if(_remembered,
                  [](const Remembered& r) { return r.canvas.get() == nullptr || r.control.get() == nullptr; });
    if (current != nullptr && old != nullptr && old != canvas && current->isActiveAndEnabled()) {
        // Covered by another screen or a popup: back here when it goes.
        std::erase_if(_remembered, [&](const Remembered& r) { return r.canvas.get() == old; });
        // Entries are in order of age, one per canvas, so the front is the oldest.
        if (_remembered.size() == kRememberedScreens) {
            _remembered.erase(_remembered.begin());
        }
        _remembered.push_back({old, current});
    }
    for (auto it = _remembered.rbegin(); it != _remembered.rend(); ++it) {
        if (it->canvas.get() == canvas) {
            const FocusSearch::Candidate* candidate = FocusSearch::Find(_candidates, it->control.get());
            // A reverse iterator's base lies one past its element, hence the next(): for the last
            // entry, base() is end() and next(it).base() is the entry itself. It is used up even
            // if its control is no longer a candidate.
            _remembered.erase(std::next(it).base());
            if (candidate != nullptr) {
                return candidate;
            }
            break;
        }
    }
    if (old != nullptr && old == canvas) {
        // Its control went away from the same screen: the one nearest to where it was.
        const FocusSearch::Candidate* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const FocusSearch::Candidate& candidate : _candidates) {
            const float distance = glm::distance(candidate.box.center(), _lastCentre);
            if (distance < best) {
                best = distance;
                nearest = &candidate;
            }
        }
        return nearest;
    }
    return FocusSearch::First(_candidates, ScreenCentre());
}

// A null candidate clears the focus but leaves it shown, so the next Validate looks for a control
// again.
void FocusNavigator::SetFocus(const FocusSearch::Candidate* candidate, Canvas* canvas) {
    Selectable* control = candidate != nullptr ? candidate->selectable : nullptr;
    if (Selectable* old = _focused.get(); old != nullptr && old != control) {
        old->SetFocused(false);
    }
    _focused = control;
    _canvas = control != nullptr ? canvas : nullptr;
    if (control != nullptr) {
        _lastCentre = candidate->box.center();
        control->SetFocused(true);
        ScrollToShow(*control);
    }
}

// Null also while the control is inactive, even though _focused still refers to it until Validate
// replaces it.
Selectable* FocusNavigator::focused() const {
    Selectable* control = _focused.get();
    return _shown && control != nullptr && control->isActiveAndEnabled() ? control : nullptr;
}

void FocusNavigator::Show() {
    if (_shown) {
        return;
    }
    // Must come before Validate, which does nothing while the focus is hidden.
    _shown = true;
    Canvas::ForceUpdateCanvases();
    Validate();
}

void FocusNavigator::Hide() {
    if (Selectable* old = _focused.get()) {
        old->SetFocused(false);
    }
    _shown = false;
    _focused.reset();
    _canvas.reset();
    _remembered.clear();
}

// Fails without touching the current focus when the control isn't a candidate on the current
// screen; otherwise it also shows a hidden focus.
bool FocusNavigator::Focus(Selectable* control) {
    Canvas::ForceUpdateCanvases();
    Canvas* canvas = FocusSearch::Collect(_candidates);
    const FocusSearch::Candidate* candidate = FocusSearch::Find(_candidates, control);
    if (candidate == nullptr) {
        return false;
    }
    _shown = true;
    SetFocus(candidate, canvas);
    return true;
}

// With the focus hidden, the first direction only shows it and takes no step.
void FocusNavigator::Move(MoveDirection direction) {
    if (!_shown) {
        Show();
        return;
    }
    // As laid out now: an earlier step of this frame may have scrolled.
    Canvas::ForceUpdateCanvases();
    Canvas* canvas = FocusSearch::Collect(_candidates);
    const FocusSearch::Candidate* from = FocusSearch::Find(_candidates, _focused.get());
    if (from == nullptr || canvas != _canvas.get()) {
        SetFocus(Replacement(canvas), canvas);
        return;
    }
    // A neighbour set on the control wins if it is a candidate now; otherwise position decides.
    const FocusSearch::Candidate* next = FocusSearch::Find(_candidates, from->selectable->explicitNeighbour(direction));
    if (next == nullptr) {
        next = FocusSearch::InDirection(from->box, direction, _candidates);
    }
    // A handler may change the screen: only what is still there is focused after it.
    const Ref<Selectable> nextControl = next != nullptr ? next->selectable : nullptr;
    // Handlers are asked even when there is no next control, so one can act on a move past the
    // edge.
    if (OfferMove(direction, nextControl.get()) || nextControl.get() == nullptr) {
        return;
    }
    SetFocus(next, canvas);
}

// Asks handlers from the focused control up through its UI parents until one takes the move; true
// keeps Move from changing the focus. `from` is a copy, so a handler that refocuses doesn't change
// which control the others are told about.
bool FocusNavigator::OfferMove(MoveDirection direction, Selectable* next) {
    const Ref<Selectable> from = _focused;
    if (from.get() == nullptr) {
        return false;
    }
    for (GameObject* object = &from->gameObject(); object != nullptr; object = EventHandlerSearch::UiParent(*object)) {
        for (const auto& component : object->components()) {
            auto* handler = dynamic_cast<IMoveHandler*>(component.get());
            if (handler != nullptr && component->isActiveAndEnabled() && handler->OnMove(direction, *from, next)) {
                return true;
            }
            // What a handler did must not leave the rest asked about a control that went.
            if (from.get() == nullptr) {
                return true;
            }
        }
    }
    return false;
}

glm::vec2 FocusNavigator::ScreenCentre() const {
    Engine* engine = Engine::TryCurrent();
    return glm::vec2(engine != nullptr ? engine->input().screenSize() : Input::kDefaultScreenSize) * 0.5f;
}

}  // namespace engine
