/*
 * Builds a roadmap's level cards and passes presses on as events. SetRoadmap only stores the name;
 * Show then reads the level count and stars from the service, makes the cards and hands them to
 * the pages view, which decides which are visible. Construct has to supply the service before
 * Show. The back button is wired in InitializeAsync, while card subscriptions live only until the
 * next rebuild.
 */
#include "ui/menu/RoadmapScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "meta/ILevelsStatusService.h"
#include "ui/menu/LevelCardButton.h"
#include "ui/menu/MenuTemplates.h"
#include "ui/menu/RoadmapPagesView.h"

namespace clamber {

void RoadmapScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_backButton", _backButton);
    binder.Field("_levelCardTemplate", _levelCardTemplate);
    binder.Field("_buttonsContainer", _buttonsContainer);
    binder.Field("_roadmapPagesView", _roadmapPagesView);
    binder.Field("_moneyLevels", _moneyLevels);
    binder.Field("_roadmapTitle", _roadmapTitle);
}

void RoadmapScreen::OnDestroy() {
    _cardSubscriptions.DisposeAll();
    _subscriptions.Dispose();
}

void RoadmapScreen::Construct(std::shared_ptr<ILevelsStatusService> levelsStatusService) {
    _levelsStatusService = std::move(levelsStatusService);
}

engine::Task<> RoadmapScreen::InitializeAsync() {
    co_await ABaseScreen::InitializeAsync();
    _subscriptions.Add(_backButton->OnClick().Subscribe([this](const engine::Unit&) { _onBack.OnNext(); }));
}

IRoadmapScreen& RoadmapScreen::SetRoadmap(const std::string& roadmap) {
    _roadmap = roadmap;
    return *this;
}

// `locked` carries the result of one level to the next. With stars 3, 1, 0, 0 and no money levels,
// levels 1 and 2 are open, level 3 is open and marked next, and level 4 is locked. The cards are
// ready before the base class shows the screen.
engine::Task<> RoadmapScreen::Show(bool instantly) {
    RequireInitialized();
    DestroyCards();
    const int32_t count = _levelsStatusService->GetLevelsCount(_roadmap);
    bool locked = false;
    for (int32_t level = 1; level <= count; ++level) {
        LevelCardButton& card = CreateCard(level);
        if (locked) {
            card.SetLocked();
            continue;
        }
        card.SetNormal();
        const StarsCount stars = _levelsStatusService->GetStars(_roadmap, level);
        card.SetStars(stars);
        const bool completed = StarsCountExtensions::ToInt(stars) > 0;
        if (completed && IsMoneyLevel(level)) {
            // A completed money level can't be played again from its card.
            card.SetStars(StarsCount::Three);
            card.SetBonusCompleted();
            locked = false;
            continue;
        }
        // `level` is captured by value because the loop variable is gone by the time of a press;
        // `_roadmap` is read at the press.
        _cardSubscriptions.Add(card.OnClicked().Subscribe(
            [this, level](const engine::Unit&) { _onLevelRequested.OnNext(LevelRequest(_roadmap, level)); }));
        locked = stars == StarsCount::Zero;
        if (locked) {
            // The first open level without stars is the one to play next; every later one is locked.
            card.SetNext();
        }
    }
    if (_roadmapTitle != nullptr) {
        std::string term = "roadmap_" + _roadmap;
        // std::tolower is undefined for negative values other than EOF, hence the unsigned char.
        // "Jungle" gives the term "roadmap_jungle".
        std::transform(term.begin(), term.end(), term.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        _roadmapTitle->SetTerm(term);
    }
    // The pages view holds pointers to the old cards until Init replaces them, so Init must come
    // before the page is drawn.
    _roadmapPagesView->Init(_allLevels);
    _roadmapPagesView->UpdateElementsOnPage(1);
    co_await ABaseScreen::Show(instantly);
}

// The old cards leave the layout at once; their objects go at the end of the frame.
void RoadmapScreen::DestroyCards() {
    _cardSubscriptions.DisposeAll();
    _allLevels.clear();
    // Walks a copy of the list, so changes to the container's children can't upset the loop.
    std::vector<engine::Transform*> children = _buttonsContainer->children();
    for (engine::Transform* child : children) {
        child->gameObject().SetActive(false);
        engine::Destroy(child->gameObject());
    }
}

LevelCardButton& RoadmapScreen::CreateCard(int32_t level) {
    auto& card = MenuTemplates::Instantiate<LevelCardButton>(*_levelCardTemplate, _buttonsContainer,
                                                             "RoadmapScreen._levelCardTemplate");
    card.SetLevel(level);
    // Named for the level, so that a script (and a reader of the scene) can tell the cards apart: "level_3".
    card.gameObject().SetName("level_" + std::to_string(level));
    _allLevels.push_back(&card);
    // Cards start switched off; the pages view turns on those of the page it shows.
    card.gameObject().SetActive(false);
    return card;
}

bool RoadmapScreen::IsMoneyLevel(int32_t level) const {
    return std::find(_moneyLevels.begin(), _moneyLevels.end(), level) != _moneyLevels.end();
}

}  // namespace clamber
