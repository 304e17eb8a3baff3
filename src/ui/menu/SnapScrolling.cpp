/*
 * Runs a scroll view's content as a wheel that settles on one entry. Awake builds the entries and
 * records, for each, the content position that centres it. FixedUpdate compares the content's
 * height with those positions each physics step, reports a change of the nearest entry, and eases
 * the content toward its goal once the drag is over and the speed is low. Drags and Turn mainly
 * leave state behind, `_isScrolling` and `_turnTarget`, which the next FixedUpdate acts on.
 */
#include "ui/menu/SnapScrolling.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/menu/AgeOption.h"
#include "ui/menu/MenuTemplates.h"

namespace clamber {

namespace {

// Canvas units from its entry at which a turn by keys has arrived.
constexpr float kTurnArrived = 0.5f;

// Checks the value only while loading. With `allowZero`, -1 fails with "should be at least 0,
// found -1"; without it, 0 fails as well, with "should be above 0, found 0".
template <class T>
void BindPositive(engine::FieldBinder& binder, const char* name, T& value, bool allowZero) {
    if (binder.BeginField(name)) {
        engine::BindValue(binder, value);
        if (binder.loading() && (value < 0 || (!allowZero && value == 0))) {
            binder.Fail(fmt::format("should be {} 0, found {}", allowZero ? "at least" : "above", value));
        }
        binder.EndField();
    }
}

}  // namespace

void SnapScrolling::Bind(engine::FieldBinder& binder) {
    BindPositive(binder, "_count", _count, false);
    BindPositive(binder, "_spaceSize", _spaceSize, true);
    BindPositive(binder, "_snapSpeed", _snapSpeed, false);
    BindPositive(binder, "_scrollVelocityThreshold", _scrollVelocityThreshold, true);
    binder.Field("_firstOptionTemplate", _firstOptionTemplate);
    binder.Field("_ageOptionTemplate", _ageOptionTemplate);
    binder.Field("_lastOptionTemplate", _lastOptionTemplate);
    binder.Field("_scrollRect", _scrollRect);
}

void SnapScrolling::Awake() {
    _contentRect = &engine::RectTransform::Of(gameObject());
    Build();
    _dragSubscriptions.Add(_scrollRect->OnDragStart().Subscribe([this](const engine::Unit&) { Scrolling(true); }));
    _dragSubscriptions.Add(_scrollRect->OnDragEnd().Subscribe([this](const engine::Unit&) { Scrolling(false); }));
}

void SnapScrolling::OnDestroy() {
    _dragSubscriptions.Dispose();
}

void SnapScrolling::Build() {
    // One more than the ages, as entry 0 is no age. The closing entry goes into neither list,
    // which is why NearestIndex can't pick it.
    const auto entries = static_cast<size_t>(_count) + 1;
    _ageOptions.assign(entries, nullptr);
    _panelPositions.assign(entries, glm::vec2(0.0f));
    // The first entry rests in the middle with the content at its origin; each later one goes an age entry's
    // height and a gap above the one before.
    float y = 0;
    _ageOptions[0] = &Place<AgeOption>(*_firstOptionTemplate, y, "SnapScrolling._firstOptionTemplate");
    float step = 0;
    for (size_t index = 1; index < entries; ++index) {
        AgeOption& option = Place<AgeOption>(*_ageOptionTemplate, y, "SnapScrolling._ageOptionTemplate");
        engine::RectTransform& rect = engine::RectTransform::Of(option.gameObject());
        // The first age entry sets the step for all. At a height of 100 and a gap of 5 the ages
        // stand at 105, 210 and so on, and the content must move to -105, -210 to centre them.
        if (index == 1) {
            step = rect.sizeDelta().y + _spaceSize;
        }
        y += step;
        rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
        // With a `_count` of 99, index 1 gets age 99 and index 99 gets age 1.
        option.SetAge(_count - static_cast<int32_t>(index) + 1);
        _ageOptions[index] = &option;
        _panelPositions[index] = -rect.anchoredPosition();
    }
    Place<engine::RectTransform>(*_lastOptionTemplate, y + step, "SnapScrolling._lastOptionTemplate");
}

template <class T>
T& SnapScrolling::Place(const engine::SceneTemplate& original, float y, const char* field) {
    T& placed = MenuTemplates::Instantiate<T>(original, &transform(), field);
    engine::RectTransform& rect = engine::RectTransform::Of(placed.gameObject());
    rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
    return placed;
}

void SnapScrolling::FixedUpdate() {
    _contentVector = _contentRect->anchoredPosition();
    const float y = _contentVector.y;
    // Positions fall as the index grows, so the front one is the highest. At or past either end a
    // released wheel loses its inertia, whatever its speed.
    if ((y >= _panelPositions.front().y || y <= _panelPositions.back().y) && !_isScrolling) {
        _scrollRect->SetInertia(false);
    }
    const int32_t nearest = NearestIndex(y);
    if (nearest != _selectedIndex) {
        // Stored before the report, so a listener that asks for the current element gets the new
        // one. This also runs during a drag, ahead of the return below.
        _selectedIndex = nearest;
        _onAgeOptionChanged.OnNext(GetCurrentElement());
    }
    const float speed = std::abs(_scrollRect->velocity().y);
    if (_isScrolling || speed > _scrollVelocityThreshold) {
        return;
    }
    if (speed < _scrollVelocityThreshold) {
        _scrollRect->SetInertia(false);
    }
    const int32_t snapTo = _turnTarget >= 0 ? _turnTarget : _selectedIndex;
    const float target = _panelPositions[static_cast<size_t>(snapTo)].y;
    // The turn is over, and later steps hold the nearest entry instead. `target` is already read,
    // so this step still moves toward it.
    if (std::abs(target - y) < kTurnArrived) {
        _turnTarget = -1;
    }
    // At a speed of 3 and a step of 0.02 s, `t` is 0.06 and `smooth` about 0.0104, so each step
    // covers about 1% of what is left. The clamp keeps a long step from overshooting: at 1 it
    // lands exactly on the target.
    const float t = std::clamp(_snapSpeed * engine::Time::fixedDeltaTime(), 0.0f, 1.0f);
    const float smooth = 3 * t * t - 2 * t * t * t;
    _contentVector.y = y + (target - y) * smooth;
    _contentRect->SetAnchoredPosition(_contentVector);
}

void SnapScrolling::Turn(int32_t entries) {
    if (_panelPositions.empty()) {
        return;
    }
    // Counts from the goal of a turn under way, so quick presses add up: gliding to entry 6,
    // another +1 goes to 7.
    const int32_t from = TargetIndex();
    _turnTarget = std::clamp(from + entries, 0, static_cast<int32_t>(_panelPositions.size()) - 1);
    _scrollRect->StopMovement();
}

AgeOption* SnapScrolling::GetCurrentElement() const {
    return _ageOptions[static_cast<size_t>(_selectedIndex)];
}

void SnapScrolling::Scrolling(bool scrolling) {
    _isScrolling = scrolling;
    if (scrolling) {
        _turnTarget = -1;
        // FixedUpdate may have switched inertia off while snapping; without this the wheel
        // wouldn't coast after the next release.
        _scrollRect->SetInertia(true);
    }
}

int32_t SnapScrolling::NearestIndex(float contentY) const {
    int32_t nearest = 0;
    float best = std::abs(contentY - _panelPositions[0].y);
    for (size_t index = 1; index < _panelPositions.size(); ++index) {
        const float distance = std::abs(contentY - _panelPositions[index].y);
        // Strictly less, so a tie keeps the lower index, the entry further down the wheel.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int32_t>(index);
        }
    }
    return nearest;
}

}  // namespace clamber
