#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/state_machine/DisposablesCache.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IRoadmapScreen.h"

namespace engine {
class Button;
class LocalizedText;
class SceneTemplate;
class Transform;
}  // namespace engine

namespace clamber {

class ILevelsStatusService;
class LevelCardButton;
class RoadmapPagesView;

// One roadmap's levels as cards, nine to a page. Level 1 is always open; a later level is open once the level
// before it has a star (or is a completed money level), and every level after the first unrated one is locked.
// The cards are built again on every show.
class RoadmapScreen : public ABaseScreen, public IRoadmapScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    void Construct(std::shared_ptr<ILevelsStatusService> levelsStatusService);

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show(bool instantly) override;

    engine::IObservable<LevelRequest>& OnLevelRequested() override { return _onLevelRequested; }
    engine::IObservable<engine::Unit>& OnBack() override { return _onBack; }
    IRoadmapScreen& SetRoadmap(const std::string& roadmap) override;

    const std::string& roadmap() const { return _roadmap; }
    const std::vector<LevelCardButton*>& allLevels() const { return _allLevels; }

private:
    void DestroyCards();
    LevelCardButton& CreateCard(int32_t level);
    bool IsMoneyLevel(int32_t level) const;

    engine::Button* _backButton = nullptr;
    std::shared_ptr<engine::SceneTemplate> _levelCardTemplate;
    engine::Transform* _buttonsContainer = nullptr;
    RoadmapPagesView* _roadmapPagesView = nullptr;
    std::vector<int32_t> _moneyLevels;
    // The roadmap's name as the title; optional. Its term is "roadmap_" and the roadmap in lower case.
    engine::LocalizedText* _roadmapTitle = nullptr;

    std::shared_ptr<ILevelsStatusService> _levelsStatusService;
    std::string _roadmap = "Jungle";
    std::vector<LevelCardButton*> _allLevels;
    DisposablesCache _subscriptions;
    DisposablesCache _cardSubscriptions;
    engine::Subject<LevelRequest> _onLevelRequested;
    engine::Subject<engine::Unit> _onBack;
};

}  // namespace clamber
