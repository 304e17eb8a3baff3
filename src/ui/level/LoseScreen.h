#pragma once

#include "ui/framework/ABaseScreen.h"
#include "ui/framework/ILoseScreen.h"

namespace engine {
class Button;
}

namespace clamber {

// After a loss: restart, or go on from the checkpoint when the level has one.
class LoseScreen : public ABaseScreen, public ILoseScreen {
public:
    void Bind(engine::FieldBinder& binder) override;

    engine::IObservable<engine::Unit>& OnRestart() override;
    engine::IObservable<engine::Unit>& OnCheckPoint() override;
    ILoseScreen& SetCheckPointState(bool state) override;

private:
    engine::Button* _restartButton = nullptr;
    engine::Button* _checkPointButton = nullptr;
};

}  // namespace clamber
