#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/IBackHandler.h"

namespace engine {
class Text;
}

namespace clamber {

class IMainGameMode;

// A level opened by itself shows this instead of the game's HUD: coins, time and checkpoint state, and the
// outcome of the last run. Its canvas takes the back key (Escape), which restarts the level.
class StandaloneLevelOverlay : public engine::Component, public engine::IBackHandler {
public:
    void Bind(engine::FieldBinder& binder) override;
    void Update() override;
    void OnBack() override;

    void Attach(IMainGameMode& mode, std::function<void()> onBack);
    void SetResult(std::string result) { _result = std::move(result); }

    // The line shown for the attached level, "" before one is attached.
    std::string Status() const;

private:
    engine::Text* _text = nullptr;
    IMainGameMode* _mode = nullptr;
    std::function<void()> _onBack;
    std::string _result;
};

}  // namespace clamber
