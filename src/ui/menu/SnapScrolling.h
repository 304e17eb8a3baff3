#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "common/state_machine/DisposablesCache.h"
#include "engine/core/Component.h"
#include "engine/reactive/Subject.h"

namespace engine {
class RectTransform;
class SceneTemplate;
class ScrollRect;
}  // namespace engine

namespace clamber {

class AgeOption;

// The age wheel, on the content of a vertical scroll view. It builds its entries when it wakes: first one that
// is no age, then the ages from `_count` down to 1, each above the one before, then a closing entry that can't be
// chosen. The entry nearest the middle is the selected one; once the wheel is let go and slow enough, it snaps
// onto it, one physics step at a time.
class SnapScrolling : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    AgeOption* GetCurrentElement() const;
    // The scroll view's drag start (true) and end (false).
    void Scrolling(bool scrolling);
    // Turns the wheel by `entries` from where it is going (positive: up the wheel, to younger ages), as keys do;
    // it glides there and stops on that entry. A drag takes over.
    void Turn(int32_t entries);

    engine::IObservable<AgeOption*>& OnAgeOptionChanged() { return _onAgeOptionChanged; }

    int32_t selectedIndex() const { return _selectedIndex; }
    // The entry a turn by keys is going to, else the selected one.
    int32_t TargetIndex() const { return _turnTarget >= 0 ? _turnTarget : _selectedIndex; }
    // The content position that centres each entry.
    const std::vector<glm::vec2>& panelPositions() const { return _panelPositions; }
    const std::vector<AgeOption*>& ageOptions() const { return _ageOptions; }

private:
    void Build();
    // A copy of `original` on the content at height `y`, its x kept.
    template <class T>
    T& Place(const engine::SceneTemplate& original, float y, const char* field);
    int32_t NearestIndex(float contentY) const;

    int32_t _count = 99;
    float _spaceSize = 5;
    float _snapSpeed = 3;
    float _scrollVelocityThreshold = 400;
    std::shared_ptr<engine::SceneTemplate> _firstOptionTemplate;
    std::shared_ptr<engine::SceneTemplate> _ageOptionTemplate;
    std::shared_ptr<engine::SceneTemplate> _lastOptionTemplate;
    engine::ScrollRect* _scrollRect = nullptr;

    std::vector<AgeOption*> _ageOptions;
    std::vector<glm::vec2> _panelPositions;
    int32_t _selectedIndex = 0;
    // Where a turn by keys goes, or -1.
    int32_t _turnTarget = -1;
    bool _isScrolling = false;
    engine::RectTransform* _contentRect = nullptr;
    glm::vec2 _contentVector{0.0f};
    DisposablesCache _dragSubscriptions;
    engine::Subject<AgeOption*> _onAgeOptionChanged;
};

}  // namespace clamber
