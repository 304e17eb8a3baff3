#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;
class GameObject;

// The rectangle of a UI object, laid out inside its parent's rectangle (the canvas's at the root).
// Anchors are fractions of the parent's rectangle (0,0 its lower left, 1,1 its upper right); the pivot is the
// point of this rectangle that the anchored position places, relative to the anchors' reference point. With
// both anchors at one point, sizeDelta is the size; with anchors apart, it is added to the space they span.
//
// The layout pass writes the object's Transform: its local x and y put the pivot in the parent's space (canvas
// units, y up), so world positions of UI objects are screen pixels from the lower left. Rotation and scale
// stay the Transform's own. A change of the Transform's local position made by anyone else (a move tween) is
// taken as a change of the anchored position, so tweens and anchors work together.
class RectTransform : public Component {
public:
    void Bind(FieldBinder& binder) override;

    // The RectTransform of `object`, added if it has none.
    static RectTransform& Of(GameObject& object);

    glm::vec2 anchorMin() const { return _anchorMin; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    glm::vec2 pivot() const { return _pivot; }
    glm::vec2 anchoredPosition() const { return _anchoredPosition; }
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    bool fitSafeArea() const { return _fitSafeArea; }
    void SetAnchorMin(glm::vec2 value) { _anchorMin = value; }
    void SetAnchorMax(glm::vec2 value) { _anchorMax = value; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(glm::vec2 value) { _pivot = value; }
    // Moves the Transform along at once, so a position read right after the call is already the new one.
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value) { _sizeDelta = value; }
    // Anchors to the part of the parent that the display's safe area covers (no notch, no rounded corner).
    void SetFitSafeArea(bool value) { _fitSafeArea = value; }

    // The last layout's rectangle in this object's local space, around the pivot.
    const UiRect& rect() const { return _rect; }
    RectTransform* parentRect() const;

    // Corners in canvas world space (screen pixels from the lower left): lower left, upper left, upper right,
    // lower right.
    std::array<glm::vec2, 4> WorldCorners() const;
    // The axis-aligned box around the world corners.
    UiRect WorldBounds() const;
    // A world point (canvas world space) in this rectangle's local space.
    glm::vec2 WorldToLocal(glm::vec2 world) const;
    bool ContainsWorldPoint(glm::vec2 world) const { return _rect.Contains(WorldToLocal(world)); }

    // A shift of how the object and its children are drawn, in canvas units, that leaves their rectangles
    // (and so what a tap hits) where they are: a pressed button sinks without the finger slipping off it.
    glm::vec2 visualOffset() const { return _visualOffset; }
    void SetVisualOffset(glm::vec2 value) { _visualOffset = value; }

    // --- used by the layout pass and layout controllers ---
    // Takes in a move of the Transform made since the last pass; forgets what the last pass drove.
    void BeginLayout();
    const LayoutSizes& layoutSizes(int axis) const { return _layoutSizes[axis]; }
    void SetLayoutSizes(int axis, const LayoutSizes& sizes) { _layoutSizes[axis] = sizes; }
    // Places this rectangle along an axis from its anchors inside `parent` (the parent's local rectangle).
    void PlaceFromAnchors(int axis, float parentMin, float parentSize);
    // Places it as a layout group decided: `min` and `size` in the parent's local space.
    void PlaceDriven(int axis, float min, float size);
    bool drivenAlong(int axis) const { return _driven[axis]; }
    void SetSizeAlong(int axis, float size);
    float sizeAlong(int axis) const { return _rect.size[axis]; }
    // The size it would take from its anchors (and content size fitter) inside a parent of `parentSize`.
    float NaturalSize(int axis, float parentSize);
    // Writes the pivot's place in the parent into the Transform.
    void FinishLayout();
    // Lower edge along `axis` in the parent's local space, from the last placement.
    float placedMin(int axis) const { return _placedMin[axis]; }

private:
    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    bool _fitSafeArea = false;

    UiRect _rect;
    glm::vec2 _placedMin{0.0f};
    std::array<LayoutSizes, 2> _layoutSizes{};
    std::array<bool, 2> _driven{};
    // The anchors' reference point in the parent at the last pass: anchored position + this = local position.
    glm::vec2 _anchorReference{0.0f};
    glm::vec2 _writtenPosition{0.0f};
    bool _written = false;
    glm::vec2 _visualOffset{0.0f};
};

}  // namespace engine
