#pragma once

#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IPauseScreen.h"

namespace engine {
class Button;
}

namespace clamber {

// The pause menu of a level: play on, restart, go on from the checkpoint, or leave for the menu.
class PauseScreen : public ABaseScreen, public IPauseScreen {
public:
    void Bind(engine::FieldBinder& binder) override;

    engine::IObservable<engine::Unit>& OnBack() override;
    engine::IObservable<engine::Unit>& OnContinue() override;
    engine::IObservable<engine::Unit>& OnRestart() override;
    engine::IObservable<engine::Unit>& OnCheckPoint() override;
    IPauseScreen& SetCheckPointEnabled(bool state) override;

private:
    engine::Button* _backButton = nullptr;
    engine::Button* _continueButton = nullptr;
    engine::Button* _restartButton = nullptr;
    engine::Button* _checkPointButton = nullptr;
};

}  // namespace clamber
