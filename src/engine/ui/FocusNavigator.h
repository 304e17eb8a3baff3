#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/FocusSearch.h"
#include "engine/ui/IMoveHandler.h"

namespace engine {

class Canvas;
class EventSystem;
class Selectable;

// The keys' and the gamepad's focus: which control Enter and the gamepad's south button press. Hidden until a
// direction (arrows, d-pad, left stick) or Enter is pressed, and hidden again by any pointer or touch and by
// Space or a south tap while nothing is focused, so jumping with a key never presses a button. While shown it
// always rests on a control a tap could press now, in the topmost canvas that has one: it moves to the nearest
// in a pressed direction, and when its control goes away or a screen or popup opens over it, to that screen's
// first control (back to where it was, when a popup closes again).
class FocusNavigator {
public:
    // Seconds a direction is held before it repeats, and between repeats (real time).
    static constexpr float kRepeatDelay = 0.4f;
    static constexpr float kRepeatInterval = 0.12f;

    explicit FocusNavigator(EventSystem& events) : _events(events) {}

    // The frame's keys, after its pointer events. Returns whether it took the south button's press or release
    // (otherwise it taps where the pointer is).
    bool ProcessKeys(const Input& input);
    // Keeps the focus on something that can be pressed; called every frame while it is shown.
    void Validate();

    bool shown() const { return _shown; }
    // The focused control while shown, else null.
    Selectable* focused() const;
    Canvas* focusedCanvas() const { return focused() != nullptr ? _canvas.get() : nullptr; }

    // Shows the focus (on the first control when none is focused).
    void Show();
    void Hide();
    // Focuses `control` and shows the focus; false when it isn't one keys can reach now.
    bool Focus(Selectable* control);
    // One step in `direction`: shows the focus when hidden, else moves it (or lets a move handler take it).
    void Move(MoveDirection direction);

private:
    struct Remembered {
        Ref<Canvas> canvas;
        Ref<Selectable> control;
    };

    void ProcessDirections(const Input& input);
    bool ProcessPress(Key key, const Input& input);
    void SetFocus(const FocusSearch::Candidate* candidate, Canvas* canvas);
    const FocusSearch::Candidate* Replacement(Canvas* canvas);
    bool OfferMove(MoveDirection direction, Selectable* next);
    glm::vec2 ScreenCentre() const;

    EventSystem& _events;
    bool _shown = false;
    Ref<Selectable> _focused;
    Ref<Canvas> _canvas;
    // Where the focused control was, for the nearest one when it goes.
    glm::vec2 _lastCentre{0.0f};
    // Focus on screens covered by a popup, nearest last.
    std::vector<Remembered> _remembered;
    std::vector<FocusSearch::Candidate> _candidates;

    // The direction key held for repeats, and the real time to the next repeat.
    Key _heldKey = Key::Count;
    MoveDirection _heldDirection = MoveDirection::Up;
    float _repeatIn = 0;

    // The key whose press went to the focused control, and where, so its release goes there too.
    Key _pressKey = Key::Count;
    glm::vec2 _pressAt{0.0f};
};

}  // namespace engine
