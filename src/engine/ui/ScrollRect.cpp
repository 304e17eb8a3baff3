/*
 * Moves a content rectangle behind a viewport by drag, inertia, spring or direct request.
 * UpdateBounds measures both rectangles in the viewport's local space, and CalculateOffset uses
 * those bounds to tell how far a move would leave a gap at an edge, so the bounds must be fresh
 * before it is called. A drag positions the content directly while LateUpdate measures its
 * velocity; after the release LateUpdate spends that velocity or springs the content back.
 * Position changes go through SetContentPosition, which holds the axes that don't scroll.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A critically damped spring towards `target`: the content's spring back past an edge.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the smoothing time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step went past the target; the content then stops exactly there, with no speed
    // left to swing back.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = dt > 0 ? (result - target) / dt : 0.0f;
    }
    return result;
}

// How far content dragged `overStretching` past an edge shows: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // With a view of 400, 100 past the edge shows as about 48; the result approaches the view size
    // but never exceeds it. The sign follows the input.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Velocities below this (canvas units per second) stop.
constexpr float kRestingSpeed = 1.0f;

}  // namespace

void ScrollRect::Bind(FieldBinder& binder) {
    binder.Field("_content", _content);
    binder.Field("_viewport", _viewport);
    binder.Field("_horizontal", _horizontal);
    binder.Field("_vertical", _vertical);
    binder.Field("_movementType", _movementType);
    binder.Field("_elasticity", _elasticity);
    binder.Field("_inertia", _inertia);
    binder.Field("_decelerationRate", _decelerationRate);
}

void ScrollRect::Awake() {
    RectTransform::Of(gameObject());
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling still gets its end event. The flag is cleared first, so a
    // later OnEndDrag doesn't publish another.
    if (_dragging) {
        _dragging = false;
        _onDragEnd.OnNext();
    }
    _velocity = {0, 0};
}

RectTransform& ScrollRect::viewport() {
    return _viewport != nullptr ? *_viewport : RectTransform::Of(gameObject());
}

void ScrollRect::UpdateBounds() {
    RectTransform& view = viewport();
    _viewBounds = view.rect();
    if (_content == nullptr) {
        _contentBounds = _viewBounds;
        return;
    }
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec2& corner : _content->WorldCorners()) {
        glm::vec2 local = view.WorldToLocal(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    _contentBounds = {low, high - low};
    for (int axis = 0; axis < 2; ++axis) {
        // Content smaller than the view is treated as filling it, extended around its pivot. In a
        // view from 0 to 500, content from 300 to 500 with pivot y 1 counts as 0 to 500: its top
        // stays put and there is nothing to scroll.
        float missing = _viewBounds.size[axis] - _contentBounds.size[axis];
        if (missing > 0) {
            _contentBounds.min[axis] -= missing * _content->pivot()[axis];
            _contentBounds.size[axis] += missing;
        }
    }
}

// The correction to add to `delta` so that no gap opens at an edge. View 0 to 500, content -300 to
// 500 and a delta of -50 put the content's top at 450, so the correction is +50. Axes that don't
// scroll get 0.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (_movementType == ScrollMovementType::Unrestricted) {
        return offset;
    }
    const glm::vec2 low = _contentBounds.min + delta;
    const glm::vec2 high = _contentBounds.max() + delta;
    if (_horizontal) {
        float toLow = _viewBounds.min.x - low.x;
        float toHigh = _viewBounds.max().x - high.x;
        if (toLow < -0.001f) {
            offset.x = toLow;
        } else if (toHigh > 0.001f) {
            offset.x = toHigh;
        }
    }
    if (_vertical) {
        float toLow = _viewBounds.min.y - low.y;
        float toHigh = _viewBounds.max().y - high.y;
        if (toHigh > 0.001f) {
            offset.y = toHigh;
        } else if (toLow < -0.001f) {
            offset.y = toLow;
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    if (_content == nullptr) {
        return;
    }
    glm::vec2 current = _content->anchoredPosition();
    if (!_horizontal) {
        position.x = current.x;
    }
    if (!_vertical) {
        position.y = current.y;
    }
    if (position != current) {
        _content->SetAnchoredPosition(position);
        // The move has made the bounds stale, and callers may ask for offsets right after.
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press takes the glide out of the content before any drag begins.
    _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    if (_content == nullptr) {
        return;
    }
    UpdateBounds();
    // From where the finger went down, not where the drag threshold was crossed: the list stays under it.
    _pointerStart = viewport().WorldToLocal(event.pressPosition);
    _contentStart = _content->anchoredPosition();
    _dragging = true;
    _onDragStart.OnNext();
}

void ScrollRect::OnDrag(PointerEventData& event) {
    if (!_dragging || _content == nullptr) {
        return;
    }
    UpdateBounds();
    const glm::vec2 pointer = viewport().WorldToLocal(event.position);
    // Worked out from the start of the drag, not summed event by event, so rounding doesn't build
    // up and content held at an edge meets the finger again on the way back.
    glm::vec2 position = _contentStart + (pointer - _pointerStart);
    // The bounds describe the content where it is now, so the offset is asked for the difference
    // from there, not for the whole position.
    const glm::vec2 offset = CalculateOffset(position - _content->anchoredPosition());
    position += offset;
    if (_movementType == ScrollMovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                // Adding the offset put the content exactly at the edge; this lets it out again by
                // the damped part. An offset of -100 in a view of 400 leaves it about 48 past the
                // edge.
                position[axis] -= RubberDelta(offset[axis], _viewBounds.size[axis]);
            }
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (_dragging) {
        // The velocity is left alone, as LateUpdate glides on with it.
        _dragging = false;
        _onDragEnd.OnNext();
    }
}

void ScrollRect::LateUpdate() {
    if (_content == nullptr) {
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    UpdateBounds();
    const glm::vec2 offset = CalculateOffset({0, 0});
    // While dragging, OnDrag owns the position. A frame with no elapsed time is skipped, since
    // nothing can move in it.
    if (!_dragging && dt > 0 && (offset != glm::vec2(0.0f) || _velocity != glm::vec2(0.0f))) {
        glm::vec2 position = _content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == ScrollMovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                // The target is the edge itself: the current position plus the correction still
                // missing.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, dt);
                _velocity[axis] = std::abs(speed) < kRestingSpeed ? 0.0f : speed;
            } else if (_inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // with 0.25, half the speed remains after half a second.
                _velocity[axis] *= std::pow(_decelerationRate, dt);
                if (std::abs(_velocity[axis]) < kRestingSpeed) {
                    _velocity[axis] = 0;
                }
                position[axis] += _velocity[axis] * dt;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_movementType == ScrollMovementType::Clamped) {
            // Inertia may have carried the content past an edge within this frame; clamped
            // movement takes the excess back before it is shown.
            position += CalculateOffset(position - _content->anchoredPosition());
        }
        SetContentPosition(position);
    }
    const glm::vec2 now = _content->anchoredPosition();
    if (_dragging && _inertia && dt > 0 && _hasPrevious) {
        // Smoothed over a few frames, so one uneven frame at the release doesn't fling the list.
        glm::vec2 frameVelocity = (now - _previousPosition) / dt;
        // A frame of 0.02 s closes a fifth of the gap to the measured speed. The cap at 1 keeps a
        // long frame from overshooting it.
        _velocity += (frameVelocity - _velocity) * std::min(1.0f, dt * 10.0f);
    }
    // Compared with the last frame, so several moves within a frame give one event. The first run
    // has nothing to compare with and just records the position.
    if (_hasPrevious && now != _previousPosition) {
        _onValueChanged.OnNext(normalizedPosition());
    }
    _previousPosition = now;
    _hasPrevious = true;
}

glm::vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float range = _contentBounds.size[axis] - _viewBounds.size[axis];
        // Without a range to scroll the division has no meaning, so the answer is one of the two
        // ends.
        if (range <= 0.001f) {
            result[axis] = _viewBounds.min[axis] > _contentBounds.min[axis] ? 1.0f : 0.0f;
        } else {
            // 0 is the content's low edge at the view's low edge, 1 the high edges together: view
            // 0 to 500 and content -300 to 500 give 300 / 300 = 1, the top of a list.
            result[axis] = (_viewBounds.min[axis] - _contentBounds.min[axis]) / range;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    if (_content == nullptr) {
        return;
    }
    UpdateBounds();
    glm::vec2 position = _content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float range = _contentBounds.size[axis] - _viewBounds.size[axis];
        // The inverse of normalizedPosition: with the same view and content, 1 asks for a lower
        // edge at -300. Values outside 0 to 1 aren't clamped here.
        float wanted = _viewBounds.min[axis] - value[axis] * range;
        position[axis] += wanted - _contentBounds.min[axis];
    }
    SetContentPosition(position);
    _velocity = {0, 0};
}

void ScrollRect::ScrollIntoView(const RectTransform& element, float margin) {
    if (_content == nullptr) {
        return;
    }
    UpdateBounds();
    RectTransform& view = viewport();
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec2& corner : element.WorldCorners()) {
        const glm::vec2 local = view.WorldToLocal(corner);
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    glm::vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? _horizontal : _vertical)) {
            continue;
        }
        const float viewLow = _viewBounds.min[axis];
        const float viewHigh = _viewBounds.max()[axis];
        // An element that doesn't fit with its margins is centred, as showing one end would hide
        // more of the other.
        if (high[axis] - low[axis] + 2 * margin >= viewHigh - viewLow) {
            shift[axis] = (viewLow + viewHigh - low[axis] - high[axis]) * 0.5f;
        } else if (low[axis] - margin < viewLow) {
            // With the view's low edge at 0, an element starting at -40 and a margin of 10, the
            // shift is 50.
            shift[axis] = viewLow - (low[axis] - margin);
        } else if (high[axis] + margin > viewHigh) {
            shift[axis] = viewHigh - (high[axis] + margin);
        }
    }
    // Never past the content's edges, where a drag would spring back.
    shift += CalculateOffset(shift);
    SetContentPosition(_content->anchoredPosition() + shift);
    // Leftover speed would carry the content away from the place just chosen.
    _velocity = {0, 0};
}

bool ScrollRect::ScrollBy(glm::vec2 delta) {
    if (_content == nullptr) {
        return false;
    }
    UpdateBounds();
    if (!_horizontal) {
        delta.x = 0;
    }
    if (!_vertical) {
        delta.y = 0;
    }
    // Trims the step to what is left: 200 asked for with 120 remaining becomes 120.
    delta += CalculateOffset(delta);
    // Half a unit: what is left at an end after rounding.
    if (std::abs(delta.x) < 0.5f && std::abs(delta.y) < 0.5f) {
        return false;
    }
    SetContentPosition(_content->anchoredPosition() + delta);
    _velocity = {0, 0};
    return true;
}

}  // namespace engine
