/*
 * Records how the first run of a level ends and turns that into a JSON line and an exit code.
 * Watch finds the level controller and subscribes to its three endings; whichever fires first
 * reaches OnEnd, which copies the figures, drops the subscriptions and asks the engine to quit.
 * Report then prints the copy, or live figures when nothing has ended.
 */
#include "app/composition/RunOutcome.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "common/IGameContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "level/runtime/IMainGameMode.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPlayTimeService.h"

namespace clamber {
namespace {

const char* Name(RunOutcome::End end) {
    switch (end) {
        case RunOutcome::End::Win:
            return "win";
        case RunOutcome::End::Lose:
            return "lose";
        default:
            return "portal";
    }
}

}  // namespace

// The match is exact and case-sensitive, so "Win" throws.
RunOutcome::End RunOutcome::Parse(const std::string& text) {
    if (text == "win") {
        return End::Win;
    }
    if (text == "lose") {
        return End::Lose;
    }
    if (text == "portal") {
        return End::Portal;
    }
    throw engine::GameError("--expect needs win, lose or portal, not \"" + text + "\"");
}

// Call it after the level has loaded, as it searches the scenes once and does not wait. The first
// controller found is used.
void RunOutcome::Watch(const std::string& scene) {
    for (const auto& loaded : engine::Engine::Current().scenes().scenes()) {
        for (IMainGameMode* mode : loaded->FindObjectsOfType<IMainGameMode>(true)) {
            _mode = mode;
            break;
        }
        if (_mode != nullptr) {
            break;
        }
    }
    if (_mode == nullptr) {
        throw engine::GameError("--expect: " + scene + " has no level controller (MainGameMode)");
    }
    // The handlers capture this, so the object must outlive its subscriptions and stay where it
    // is; copying is deleted.
    _subscriptions.Add(_mode->OnWin().Subscribe([this](const engine::Unit&) { OnEnd(End::Win); }));
    _subscriptions.Add(_mode->OnLose().Subscribe([this](const engine::Unit&) { OnEnd(End::Lose); }));
    _subscriptions.Add(_mode->OnPortalRequest().Subscribe([this](const PortalRequest& request) {
        // The target is stored before OnEnd, which takes only the kind of ending.
        _segment = request.TargetSegment;
        _receiver = request.TargetPortal;
        OnEnd(End::Portal);
    }));
}

void RunOutcome::OnEnd(End end) {
    // The first ending stands: a loss announced after a win changes nothing.
    if (_ended) {
        return;
    }
    _ended = end;
    // Values are copied now so that Report need not touch the controller after an ended run.
    _time = _mode->PlayTimeService().CurrentTime().Value();
    _coins = _mode->LevelCoinsService().CurrentCoins().Value();
    _maxCoins = _mode->LevelCoinsService().MaxCoins().Value();
    // Stars are read for a win only; a loss or a portal reports 0.
    _stars = end == End::Win ? StarsCountExtensions::ToInt(_mode->StarsCount()) : 0;
    _frame = engine::Time::frameCount();
    _subscriptions.Dispose();
    engine::Engine::Current().RequestQuit();
}

int RunOutcome::Report(std::ostream& out, std::ostream& errors, int64_t framesRun) {
    // An unfinished run is read through the raw controller pointer, so the level must still be
    // loaded. Without a successful Watch the figures stay 0.
    if (!_ended && _mode != nullptr) {
        // Where the unfinished run stands.
        _time = _mode->PlayTimeService().CurrentTime().Value();
        _coins = _mode->LevelCoinsService().CurrentCoins().Value();
        _maxCoins = _mode->LevelCoinsService().MaxCoins().Value();
    }
    nlohmann::ordered_json line;
    line["outcome"] = _ended ? Name(*_ended) : "none";
    // Rounds to milliseconds: 12.34567 becomes 12346 after scaling and rounding, then 12.346.
    line["time"] = std::round(_time * 1000.0) / 1000.0;
    line["coins"] = _coins;
    line["maxCoins"] = _maxCoins;
    line["stars"] = _stars;
    // For an ended run this is the engine's frame count at the ending, otherwise the number the
    // caller passed.
    line["frames"] = _ended ? _frame : framesRun;
    // An empty optional never equals a value, so an unfinished run skips the target fields.
    if (_ended == End::Portal) {
        line["segment"] = _segment;
        line["receiver"] = _receiver;
    }
    out << line.dump() << "\n";
    if (!_ended) {
        errors << "clamber: expected a " << Name(_expected) << ", but no run ended within " << framesRun << " frames\n";
        return 1;
    }
    if (*_ended != _expected) {
        errors << "clamber: expected a " << Name(_expected) << ", but the run ended in a " << Name(*_ended) << " after "
               << _time << " s\n";
        return 1;
    }
    return 0;
}

}  // namespace clamber
