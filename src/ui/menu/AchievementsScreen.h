/*
 * Declares a screen that gets its data from an achievements service and its rows from a scene
 * template. Between shows it keeps no list of rows: the container's children are the list.
 */
#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IAchievementsScreen.h"

namespace engine {
class Button;
class SceneTemplate;
class Transform;
}  // namespace engine

namespace clamber {

class IAchievementsService;

// Every achievement with its progress, listed again on each show.
class AchievementsScreen : public ABaseScreen, public IAchievementsScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    // Call before Show, which uses the service without a null check.
    void Construct(std::shared_ptr<IAchievementsService> achievementsService);

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show(bool instantly) override;

    engine::IObservable<engine::Unit>& OnBack() override { return _onBack; }

private:
    std::shared_ptr<engine::SceneTemplate> _achievementDisplayView;
    engine::Button* _backButton = nullptr;
    // Every child of this transform is destroyed on each show, so nothing permanent may be placed
    // under it.
    engine::Transform* _achievementsContainer = nullptr;

    std::shared_ptr<IAchievementsService> _achievementsService;
    DisposablesCache _subscriptions;
    engine::Subject<engine::Unit> _onBack;
};

}  // namespace clamber
