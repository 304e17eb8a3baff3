#pragma once

#include <memory>

#include "common/state_machine/DisposablesCache.h"
#include "common/state_machine/IAsyncStateHandler.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

namespace clamber {

class ISettingsService;

// What a state does to the level behind its screen or popup for as long as it is current.
enum class ELevelHold {
    Running,          // the level goes on as it is
    Frozen,           // time scale 0
    FrozenAndSilent,  // time scale 0 and the sound off; the player's own sound setting comes back on leaving
};

// A state inside a level that shows one screen or popup and turns its buttons into the state's own events, leaving
// where to go next to the level's machine. Entering holds the level as the state says, then shows; leaving gives
// the sound back, ends the stay's subscriptions, lets the state take down what it showed, then lets time run again.
class AOverlayGameState : public IAsyncStateHandler, public engine::IDisposableService {
public:
    engine::Task<> OnEnterAsync() final;
    engine::Task<> OnPostEnterAsync() final { co_return; }
    engine::Task<> OnExitAsync() final;

    void Dispose() override { _disposablesCache.Dispose(); }

protected:
    explicit AOverlayGameState(ELevelHold hold) : _hold(hold) {}

    // Shows the state's screen or popup, wiring its buttons with Forward.
    virtual engine::Task<> ShowAsync() = 0;
    // Ends what the stay holds besides its subscriptions (a popup, a loaded asset). A screen left alone stays up
    // until the next state's screen replaces it.
    virtual engine::Task<> LeaveAsync() { co_return; }

    // For this stay, every event of `button` fires `event`.
    void Forward(engine::IObservable<engine::Unit>& button, engine::Subject<engine::Unit>& event);

    // Set by the Construct of a silent state: the player's sound setting lives there.
    std::shared_ptr<ISettingsService> _settingsService;
    DisposablesCache _disposablesCache;

private:
    ELevelHold _hold;
    bool _prevSoundState = false;
};

}  // namespace clamber
