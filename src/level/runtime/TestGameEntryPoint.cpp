/*
 * Drives a level through initialisation, play and restart by reacting to the context's events.
 * StartAsync initialises the context, then connects the overlay and the win, lose and portal
 * subscriptions, and lastly shows the HUD if there is a screen service. OnWin and OnLose store the
 * outcome in the overlay and queue a restart for the next frame, while the back action restarts at
 * once. The subscription callbacks capture this object, so they are gathered in one composite that
 * Dispose ends.
 */
#include "level/runtime/TestGameEntryPoint.h"

#include <fmt/format.h>

#include "common/IGameContext.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "level/runtime/IMainGameMode.h"
#include "level/runtime/IMainGameModeScreen.h"
#include "level/runtime/StandaloneLevelOverlay.h"
#include "level/services/ILevelCoinsService.h"
#include "level/services/IPlayTimeService.h"
#include "ui/framework/IUiScreenService.h"

namespace clamber {

TestGameEntryPoint::TestGameEntryPoint(IGameContext& context, StandaloneLevelOverlay* overlay,
                                       std::shared_ptr<IUiScreenService> screens)
    : _context(context),
      _mode(dynamic_cast<IMainGameMode*>(&context)),
      _overlay(overlay),
      _screens(std::move(screens)) {
    // The context and the mode are two interfaces of one object. The cast yields null when the
    // context lacks the second, and the other methods use _mode without checking it.
    if (_mode == nullptr) {
        throw engine::GameError("TestGameEntryPoint: the level context is no IMainGameMode");
    }
}

engine::Task<> TestGameEntryPoint::StartAsync(engine::CancellationToken cancellation) {
    // RestartNextFrame waits on this token, so it is stored before a win or a loss can be handled.
    _lifetime = cancellation;
    co_await _context.InitializeAsync();
    engine::Log::Info("[TestGameEntryPoint] Level initialised: tap to start, back restarts");
    if (_overlay != nullptr) {
        _overlay->Attach(*_mode, [this] { Restart(); });
    }
    _subscriptions.Add(_context.OnWin().Subscribe([this](const engine::Unit&) { OnWin(); }));
    _subscriptions.Add(_context.OnLose().Subscribe([this](const engine::Unit&) { OnLose(); }));
    _subscriptions.Add(_mode->OnPortalRequest().Subscribe([](const PortalRequest& request) {
        engine::Log::Info(
            "[TestGameEntryPoint] Portal to segment {} (receiver {}): segments are loaded by the game's level flow",
            request.TargetSegment, request.TargetPortal);
    }));
    if (_screens == nullptr) {
        co_return;
    }
    // Held by this task: the show may end after the level's scope (and this entry point) went away.
    std::shared_ptr<IUiScreenService> screens = _screens;
    co_await screens->ShowScreen<IMainGameModeScreen>([this](IMainGameModeScreen& hud) { AttachHud(hud); });
    // This object may be gone after the wait, so the check reads the coroutine's own parameter,
    // not _lifetime, and leaves before touching a member.
    if (cancellation.IsCancellationRequested()) {
        co_return;
    }
    // The HUD shows what the overlay would, and takes the back key: the overlay's canvas goes out of sight, while
    // the overlay keeps the outcome for whoever asks.
    if (_overlay != nullptr) {
        if (auto* canvas = _overlay->gameObject().GetComponent<engine::Canvas>()) {
            canvas->SetEnabled(false);
        }
    }
}

// The HUD's back button restarts, as the back key does; the level has no shop here.
void TestGameEntryPoint::AttachHud(IMainGameModeScreen& hud) {
    _subscriptions.Add(hud.OnBack().Subscribe([this](const engine::Unit&) { Restart(); }));
    hud.AttachGame(*_mode).SetTimerEnabled(true).SetShopEnabled(false);
}

// The figures are read before the restart is queued, while they still belong to the finished run:
// 12.5 s, 7 coins and 2 stars give "Won in 12.50 s with 7 coins: 2 stars".
void TestGameEntryPoint::OnWin() {
    std::string result = fmt::format(
        "Won in {:.2f} s with {} coins: {} stars", _mode->PlayTimeService().CurrentTime().Value(),
        _mode->LevelCoinsService().CurrentCoins().Value(), StarsCountExtensions::ToInt(_mode->StarsCount()));
    engine::Log::Info("[TestGameEntryPoint] {}", result);
    if (_overlay != nullptr) {
        _overlay->SetResult(result);
    }
    RestartNextFrame(false).Forget();
}

// Nome means a restart from scratch. Available is confirmed first, so that the restart has a saved
// checkpoint to go on from; any other state goes straight to the checkpoint restart.
void TestGameEntryPoint::OnLose() {
    using State = IMainGameMode::ECheckPointState;
    State state = _mode->CheckPointState().Value();
    if (state == State::Nome) {
        engine::Log::Info("[TestGameEntryPoint] Lost: starting again");
        if (_overlay != nullptr) {
            _overlay->SetResult("Lost");
        }
        RestartNextFrame(false).Forget();
        return;
    }
    if (state == State::Available) {
        _mode->ConfirmCheckpoint();
    }
    engine::Log::Info("[TestGameEntryPoint] Lost: going on from the checkpoint");
    if (_overlay != nullptr) {
        _overlay->SetResult("Lost: back to the checkpoint");
    }
    RestartNextFrame(true).Forget();
}

// Calls the context directly and not Restart(), which would blank the outcome just stored; the
// overlay therefore goes on showing it during the next run.
engine::Task<> TestGameEntryPoint::RestartNextFrame(bool fromCheckPoint) {
    co_await engine::NextFrame(_lifetime);
    if (fromCheckPoint) {
        _context.RestartFromCheckPoint();
    } else {
        _context.Restart();
    }
}

void TestGameEntryPoint::Restart() {
    engine::Log::Info("[TestGameEntryPoint] Restart");
    if (_overlay != nullptr) {
        _overlay->SetResult("");
    }
    _context.Restart();
}

}  // namespace clamber
