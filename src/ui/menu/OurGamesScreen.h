#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IOurGamesScreen.h"

namespace engine {
class Button;
class SceneTemplate;
class Transform;
}  // namespace engine

namespace clamber {

class OurGamesDatabase;

// The makers' other games, each a tap away from its page. Every show adds the database's icons; the screen's
// scene is loaded afresh for each visit, so a visit shows them once.
class OurGamesScreen : public ABaseScreen, public IOurGamesScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show(bool instantly) override;

    engine::IObservable<engine::Unit>& OnBack() override { return _onBack; }

private:
    engine::Button* _backButton = nullptr;
    std::shared_ptr<engine::SceneTemplate> _ourGameIconTemplate;
    engine::Transform* _iconsContainer = nullptr;
    std::shared_ptr<OurGamesDatabase> _ourGamesDatabase;

    DisposablesCache _subscriptions;
    engine::Subject<engine::Unit> _onBack;
};

}  // namespace clamber
