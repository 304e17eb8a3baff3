/*
 * Shows one page of cards by switching their objects on and off. Init takes the cards, hooks up
 * the arrows and works out the page count, but shows nothing itself, so UpdateElementsOnPage has
 * to follow it. Both arrow handlers check their bound and then go through that same method, which
 * keeps the cards, the page text and the arrows in step.
 */
#include "ui/menu/RoadmapPagesView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldBinder.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ButtonExtension.h"
#include "ui/menu/LevelCardButton.h"
#include "ui/menu/SorterElementsOnPage.h"

namespace clamber {

void RoadmapPagesView::Bind(engine::FieldBinder& binder) {
    binder.Field("_leftArrowButton", _leftArrowButton);
    binder.Field("_rightArrowButton", _rightArrowButton);
    binder.FieldAtLeast("_countElementsOnPage", _countElementsOnPage, 1);
    binder.Field("_pageText", _pageText);
}

// The arrows stay deaf after this until Init runs again, since enabling alone doesn't subscribe
// them.
void RoadmapPagesView::OnDisable() {
    _listeners.DisposeAll();
}

void RoadmapPagesView::Init(std::vector<LevelCardButton*> cards) {
    _allLevels = std::move(cards);
    // A second Init replaces the listeners, so one tap never turns two pages.
    _listeners.DisposeAll();
    _listeners.Add(_leftArrowButton->OnClick().Subscribe([this](const engine::Unit&) { OnLeftButtonClick(); }));
    _listeners.Add(_rightArrowButton->OnClick().Subscribe([this](const engine::Unit&) { OnRightButtonClick(); }));
    _allPagesCount = SorterElementsOnPage::GetPagesCount(static_cast<int32_t>(_allLevels.size()), _countElementsOnPage);
}

void RoadmapPagesView::UpdateElementsOnPage(int32_t page) {
    _currentPage = page;
    for (LevelCardButton* card : _allLevels) {
        card->gameObject().SetActive(false);
    }
    const auto count = static_cast<int32_t>(_allLevels.size());
    for (int32_t index : SorterElementsOnPage::GetCardIndexesByPage(page, count, _countElementsOnPage)) {
        _allLevels[static_cast<size_t>(index)]->gameObject().SetActive(true);
    }
    // A roadmap without levels has no page to name.
    if (_pageText != nullptr && _allPagesCount == 0) {
        _pageText->SetText("");
    } else if (_pageText != nullptr) {
        // The pattern comes from the translation at run time, so fmt can't check it when
        // compiling; a malformed one throws here.
        _pageText->SetText(
            fmt::format(fmt::runtime(engine::Localization::Current().Translate("roadmap_page")), page, _allPagesCount));
    }
    UpdateButtonsState();
}

// Both arrows are switched on first, then off again at the ends. On page 1 of 3 only the left goes
// off; with no pages, page 1 gives 1 <= 1 and 2 > 0, so both do.
void RoadmapPagesView::UpdateButtonsState() {
    ButtonExtension::SwitchOn(*_leftArrowButton);
    ButtonExtension::SwitchOn(*_rightArrowButton);
    if (_currentPage <= 1) {
        ButtonExtension::SwitchOff(*_leftArrowButton, kSwitchedOffAlpha);
    }
    if (_currentPage + 1 > _allPagesCount) {
        ButtonExtension::SwitchOff(*_rightArrowButton, kSwitchedOffAlpha);
    }
}

void RoadmapPagesView::OnRightButtonClick() {
    const int32_t page = _currentPage + 1;
    if (page > _allPagesCount) {
        engine::Log::Error("CurrentPage is greater than CountAllPages");
        return;
    }
    _currentPage = page;
    UpdateElementsOnPage(page);
}

void RoadmapPagesView::OnLeftButtonClick() {
    if (_currentPage <= 1) {
        return;
    }
    _currentPage -= 1;
    UpdateElementsOnPage(_currentPage);
}

}  // namespace clamber
