#pragma once

#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IFirstTutorialScreen.h"

namespace engine {
class Button;
}

namespace clamber {

// The welcome of the first start: learn the moves on a first level, or close it.
class FirstTutorialScreen : public ABaseScreen, public IFirstTutorialScreen {
public:
    void Bind(engine::FieldBinder& binder) override;

    engine::IObservable<engine::Unit>& OnClose() override;
    engine::IObservable<engine::Unit>& OnStart() override;

private:
    engine::Button* _closeButton = nullptr;
    engine::Button* _startButton = nullptr;
};

}  // namespace clamber
