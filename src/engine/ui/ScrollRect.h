#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/data/EnumNames.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };
inline std::span<const EnumName> EnumNames(ScrollMovementType) {
    static constexpr EnumName names[] = {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};
    return names;
}

// A scroll view: dragging moves its content (a child of the viewport) inside the viewport. Released, the
// content keeps its velocity and slows down (inertia: decelerationRate is the share of the velocity left after
// a second); past an edge it springs back (Elastic, in about `elasticity` seconds), stops (Clamped) or goes
// on (Unrestricted). Runs on real time, so lists scroll while the game is paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    void Bind(FieldBinder& binder) override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* content() const { return _content; }
    void SetContent(RectTransform* content) { _content = content; }
    RectTransform& viewport();
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    ScrollMovementType movementType() const { return _movementType; }
    void SetMovementType(ScrollMovementType value) { _movementType = value; }
    bool inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float value) { _decelerationRate = value; }
    float elasticity() const { return _elasticity; }
    void SetElasticity(float value) { _elasticity = value; }

    // Canvas units per second.
    glm::vec2 velocity() const { return _velocity; }
    void SetVelocity(glm::vec2 value) { _velocity = value; }
    void StopMovement() { _velocity = {0, 0}; }
    bool dragging() const { return _dragging; }

    // 0 with the content's bottom (left) edge in view, 1 with its top (right) edge in view.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    // Moves the content at once (on the scrolling axes, as far as its bounds let it) so that `element`, a part of
    // the content, lies inside the viewport with `margin` canvas units to spare, or centred when it is larger.
    void ScrollIntoView(const RectTransform& element, float margin = 24.0f);
    // Moves the content at once by `delta` (canvas units of the viewport, on the scrolling axes), as far as its
    // bounds let it; false when it couldn't move at all (already at that end).
    bool ScrollBy(glm::vec2 delta);

    IObservable<glm::vec2>& OnValueChanged() { return _onValueChanged; }
    IObservable<Unit>& OnDragStart() { return _onDragStart; }
    IObservable<Unit>& OnDragEnd() { return _onDragEnd; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

private:
    // The content's and the viewport's rectangles in the viewport's space; a content smaller than the view
    // counts as the view's size, so it rests where its pivot puts it.
    void UpdateBounds();
    // How far the content, moved by `delta`, would have to move back to be within bounds.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);

    RectTransform* _content = nullptr;
    RectTransform* _viewport = nullptr;
    bool _horizontal = false;
    bool _vertical = true;
    ScrollMovementType _movementType = ScrollMovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    glm::vec2 _velocity{0.0f};
    bool _dragging = false;
    glm::vec2 _pointerStart{0.0f};
    glm::vec2 _contentStart{0.0f};
    glm::vec2 _previousPosition{0.0f};
    bool _hasPrevious = false;
    UiRect _contentBounds;
    UiRect _viewBounds;
    Subject<glm::vec2> _onValueChanged;
    Subject<Unit> _onDragStart;
    Subject<Unit> _onDragEnd;
};

}  // namespace engine
