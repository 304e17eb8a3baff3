#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "ui/framework/ABasePopup.h"
#include "ui/framework/IWinterLevelsNotifyPopup.h"

namespace engine {
class Button;
}

namespace clamber {

class IWinterLevelNotifyService;

// The one-time notice that the snow levels are open, with a way straight to their roadmap.
class WinterLevelsNotifyPopup : public ABasePopup, public IWinterLevelsNotifyPopup {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    void Construct(std::shared_ptr<IWinterLevelNotifyService> winterLevelNotifyService);

    engine::Task<> InitializeAsync() override;
    engine::IObservable<engine::Unit>& OnClosed() override;

private:
    engine::Button* _closeButton = nullptr;
    engine::Button* _winterRoadmapButton = nullptr;

    std::shared_ptr<IWinterLevelNotifyService> _winterLevelNotifyService;
    DisposablesCache _subscriptions;
};

}  // namespace clamber
