/*
 * Computes a UI rectangle from anchors or from a layout group's decision and writes the result
 * into the Transform. A pass starts with BeginLayout, places each axis with PlaceFromAnchors or
 * PlaceDriven, may resize with SetSizeAlong, and ends with FinishLayout. Between passes the last
 * written position is remembered, so that a move made directly on the Transform can be told apart
 * from the layout's own writing.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"

namespace engine {

void RectTransform::Bind(FieldBinder& binder) {
    binder.Field("_anchorMin", _anchorMin);
    binder.Field("_anchorMax", _anchorMax);
    binder.Field("_pivot", _pivot);
    binder.Field("_anchoredPosition", _anchoredPosition);
    binder.Field("_sizeDelta", _sizeDelta);
    binder.Field("_fitSafeArea", _fitSafeArea);
}

RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* own = object.GetComponent<RectTransform>()) {
        return *own;
    }
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    _anchoredPosition = value;
    // Before the first FinishLayout there is no anchor reference to add to, so the value is just
    // stored for the coming pass.
    if (!_written) {
        return;
    }
    glm::vec3 local = transform().localPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!_driven[axis]) {
            local[axis] = _anchorReference[axis] + value[axis];
        }
    }
    // Recorded as the layout's own writing; otherwise BeginLayout would take this move for an
    // outside one and add it to the anchored position a second time.
    _writtenPosition = glm::vec2(local);
    transform().SetLocalPosition(local);
}

std::array<glm::vec2, 4> RectTransform::WorldCorners() const {
    const glm::mat4& world = transform().localToWorldMatrix();
    const glm::vec2 low = _rect.min;
    const glm::vec2 high = _rect.max();
    const glm::vec2 local[4] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    std::array<glm::vec2, 4> corners;
    for (int i = 0; i < 4; ++i) {
        corners[i] = glm::vec2(world * glm::vec4(local[i], 0.0f, 1.0f));
    }
    return corners;
}

UiRect RectTransform::WorldBounds() const {
    auto corners = WorldCorners();
    glm::vec2 low = corners[0];
    glm::vec2 high = corners[0];
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high - low};
}

glm::vec2 RectTransform::WorldToLocal(glm::vec2 world) const {
    return glm::vec2(glm::affineInverse(transform().localToWorldMatrix()) * glm::vec4(world, 0.0f, 1.0f));
}

void RectTransform::BeginLayout() {
    if (_written) {
        glm::vec2 now(transform().localPosition());
        if (now != _writtenPosition) {
            for (int axis = 0; axis < 2; ++axis) {
                // Still the flags of the last pass, which is why they are cleared after this loop.
                // On a driven axis the position came from a layout group, so a difference there
                // says nothing about the anchors.
                if (!_driven[axis]) {
                    _anchoredPosition[axis] += now[axis] - _writtenPosition[axis];
                }
            }
        }
    }
    _driven = {false, false};
}

void RectTransform::PlaceFromAnchors(int axis, float parentMin, float parentSize) {
    // Example: a parent from 0 to 400, anchors 0.25 and 0.75, size delta 20, pivot 0.5 and
    // anchored position 10 give a span of 100 to 300, size 220, reference 200, the pivot at 210
    // and the lower edge at 100.
    float low = parentMin + _anchorMin[axis] * parentSize;
    float high = parentMin + _anchorMax[axis] * parentSize;
    float size = (high - low) + _sizeDelta[axis];
    _anchorReference[axis] = low + (high - low) * _pivot[axis];
    float pivotAt = _anchorReference[axis] + _anchoredPosition[axis];
    _placedMin[axis] = pivotAt - size * _pivot[axis];
    _rect.min[axis] = -size * _pivot[axis];
    _rect.size[axis] = size;
}

void RectTransform::PlaceDriven(int axis, float min, float size) {
    _driven[axis] = true;
    _placedMin[axis] = min;
    _rect.min[axis] = -size * _pivot[axis];
    _rect.size[axis] = size;
}

void RectTransform::SetSizeAlong(int axis, float size) {
    // The pivot stays put: a text sized from the top grows downwards.
    float pivotAt = _placedMin[axis] + _rect.size[axis] * _pivot[axis];
    // The size delta takes up the change, so the next placement from the same anchors and parent
    // gives this size again. A driven axis gets its size from the group, and its size delta stays
    // untouched.
    if (!_driven[axis]) {
        _sizeDelta[axis] += size - _rect.size[axis];
    }
    _placedMin[axis] = pivotAt - size * _pivot[axis];
    _rect.min[axis] = -size * _pivot[axis];
    _rect.size[axis] = size;
}

float RectTransform::NaturalSize(int axis, float parentSize) {
    float size = (_anchorMax[axis] - _anchorMin[axis]) * parentSize + _sizeDelta[axis];
    for (const auto& component : gameObject().components()) {
        auto* fitter = dynamic_cast<ILayoutSelfController*>(component.get());
        if (fitter != nullptr && component->enabled()) {
            // Fitters read the stored layout sizes, so SetLayoutSizes has to come before this.
            // With several enabled fitters, the last one that returns 0 or more wins.
            float controlled = fitter->ControlledSize(axis, _layoutSizes[axis]);
            if (controlled >= 0) {
                size = controlled;
            }
        }
    }
    return size;
}

void RectTransform::FinishLayout() {
    glm::vec2 pivotAt = _placedMin + _rect.size * _pivot;
    glm::vec3 local = transform().localPosition();
    // An unchanged position isn't written again. The z coordinate stays the Transform's own.
    if (!_written || glm::vec2(local) != pivotAt) {
        transform().SetLocalPosition(glm::vec3(pivotAt, local.z));
    }
    _writtenPosition = pivotAt;
    _written = true;
}

}  // namespace engine
