#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Color.h"
#include "engine/data/EnumNames.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/IMoveHandler.h"

namespace engine {

class FieldBinder;
class Graphic;

// The tints of a control's states, multiplied over its graphic's own colour.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of real time
    void Bind(FieldBinder& binder);
};

enum class SelectableTransition { None, ColorTint };
inline std::span<const EnumName> EnumNames(SelectableTransition) {
    static constexpr EnumName names[] = {{"None", 0}, {"ColorTint", 1}};
    return names;
}

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// The shared part of controls: whether it reacts (its own flag and the canvas groups above it), its visual
// state (pressed while a pointer is down on it and still over it), the tint of its target graphic and the sink
// of a pressed control (pressedOffset, canvas units, drawn only). Feedback runs on real time, so it works
// while the game is paused.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    void Bind(FieldBinder& binder) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Its own flag, and every canvas group above it lets controls react.
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    glm::vec2 pressedOffset() const { return _pressedOffset; }
    void SetPressedOffset(glm::vec2 value) { _pressedOffset = value; }

    SelectionState currentState() const;

    // Where keys move the focus from here, when the geometry would mislead; null lets the nearest one that way.
    Selectable* explicitNeighbour(MoveDirection direction) const;
    void SetExplicitNeighbour(MoveDirection direction, Selectable* neighbour);
    // Where the focus goes first when its screen opens while keys are in use.
    bool selectFirst() const { return _selectFirst; }
    void SetSelectFirst(bool value) { _selectFirst = value; }
    // Set by the event system's focus: a focused control shows as highlighted.
    bool focused() const { return _focused; }
    void SetFocused(bool value);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

protected:
    // Brings tint and offset up to the current state; `instant` skips the fade.
    void RefreshVisuals(bool instant);

private:
    Color TintFor(SelectionState state) const;

    bool _interactable = true;
    SelectableTransition _transition = SelectableTransition::ColorTint;
    ColorBlock _colors;
    Graphic* _targetGraphic = nullptr;
    glm::vec2 _pressedOffset{0.0f};
    Ref<Selectable> _selectOnLeft;
    Ref<Selectable> _selectOnRight;
    Ref<Selectable> _selectOnUp;
    Ref<Selectable> _selectOnDown;
    bool _selectFirst = false;

    bool _focused = false;
    int _pointersDown = 0;
    int _pointersInside = 0;
    SelectionState _shownState = SelectionState::Normal;
    Color _fadeFrom = Color::White();
    Color _fadeTo = Color::White();
    float _fadeElapsed = 0;
    bool _shownOnce = false;
};

}  // namespace engine
