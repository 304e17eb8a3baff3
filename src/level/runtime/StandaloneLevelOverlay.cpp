/*
 * Turns the attached level's coins, time and checkpoint state into one line of text and writes it
 * to a bound text component on each update. The values are read afresh from the mode's services,
 * so nothing has to notify the overlay of a change. Attach comes first: without a mode, Update
 * leaves the text as it is.
 */
#include "level/runtime/StandaloneLevelOverlay.h"

#include <fmt/format.h>

#include "engine/data/FieldBinder.h"
#include "engine/ui/Text.h"
#include "level/runtime/IMainGameMode.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPlayTimeService.h"

namespace clamber {
namespace {

const char* CheckPointText(IMainGameMode::ECheckPointState state) {
    switch (state) {
        case IMainGameMode::ECheckPointState::Available:
            return "reached";
        case IMainGameMode::ECheckPointState::Confirmed:
            return "saved";
        default:
            return "none";
    }
}

}  // namespace

void StandaloneLevelOverlay::Bind(engine::FieldBinder& binder) {
    binder.Field("_text", _text);
}

void StandaloneLevelOverlay::Attach(IMainGameMode& mode, std::function<void()> onBack) {
    // Just the address is kept, so the mode must outlive the overlay's updates.
    _mode = &mode;
    _onBack = std::move(onBack);
}

std::string StandaloneLevelOverlay::Status() const {
    if (_mode == nullptr) {
        return "";
    }
    // With 3 of 10 coins, 12.5 s and state Available this gives "<sprite=0> 3/10   12.5 s
    // checkpoint: reached".
    std::string status =
        fmt::format("<sprite=0> {}/{}   {:.1f} s   checkpoint: {}", _mode->LevelCoinsService().CurrentCoins().Value(),
                    _mode->LevelCoinsService().MaxCoins().Value(), _mode->PlayTimeService().CurrentTime().Value(),
                    CheckPointText(_mode->CheckPointState().Value()));
    if (!_result.empty()) {
        status += "   " + _result;
    }
    return status;
}

void StandaloneLevelOverlay::Update() {
    if (_text != nullptr && _mode != nullptr) {
        _text->SetText(Status());
    }
}

void StandaloneLevelOverlay::OnBack() {
    if (_onBack) {
        _onBack();
    }
}

}  // namespace clamber
