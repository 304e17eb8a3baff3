#pragma once

#include <cstdint>
#include <vector>

#include "common/state_machine/DisposablesCache.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace clamber {

class LevelCardButton;

// Pages through the roadmap's cards, `_countElementsOnPage` at a time, with two arrow buttons. The page shown is
// always the current one: the roadmap screen shows page 1 on every show, and the arrows and the page count go
// by it (kept apart, a player who paged on and came back would see page 1 while the arrows worked from the old
// page, skipping pages or refusing one).
class RoadmapPagesView : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDisable() override;

    void Init(std::vector<LevelCardButton*> cards);
    void UpdateElementsOnPage(int32_t page);
    void OnLeftButtonClick();
    void OnRightButtonClick();
    void UpdateButtonsState();

    int32_t currentPage() const { return _currentPage; }
    int32_t allPagesCount() const { return _allPagesCount; }

private:
    static constexpr float kSwitchedOffAlpha = 0.7f;

    engine::Button* _leftArrowButton = nullptr;
    engine::Button* _rightArrowButton = nullptr;
    int32_t _countElementsOnPage = 9;
    // "Page {0} of {1}" under the cards; optional.
    engine::Text* _pageText = nullptr;

    std::vector<LevelCardButton*> _allLevels;
    int32_t _currentPage = 1;
    int32_t _allPagesCount = 0;
    DisposablesCache _listeners;
};

}  // namespace clamber
