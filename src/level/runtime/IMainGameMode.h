#pragma once

#include <cstdint>
#include <string>

#include "common/ICharacterEffects.h"
#include "common/IGameContext.h"
#include "common/PortalRequest.h"
#include "common/StarsCount.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace clamber {

class ILevelCoinsService;
class IPlayTimeService;

// The level controller as the playing state, the HUD and the result screens see it.
class IMainGameMode : public IGameContext {
public:
    // Stored as an Int32. `Nome`: no checkpoint reached; `Available`: one reached in this run, not yet saved;
    // `Confirmed`: the level's state at a checkpoint is saved.
    enum class ECheckPointState : int32_t { Nome = 0, Available = 1, Confirmed = 2 };

    virtual ILevelCoinsService& LevelCoinsService() = 0;
    virtual ICharacterEffects& PlayerEffects() = 0;
    virtual IPlayTimeService& PlayTimeService() = 0;
    // Never raised: checkpoint progress is published through CheckPointState.
    virtual engine::IObservable<engine::Unit>& OnCheckPointReached() = 0;
    virtual engine::IObservable<std::string>& OnTutorial() = 0;
    virtual engine::IObservable<PortalRequest>& OnPortalRequest() = 0;

    // The rating of the timer's current value.
    virtual clamber::StarsCount StarsCount() const = 0;
    // Seconds.
    virtual float ThreeStarTime() const = 0;
    virtual float TwoStarTime() const = 0;

    virtual engine::IReadOnlyReactiveProperty<bool>& HintAvailable() = 0;
    virtual engine::IReadOnlyReactiveProperty<ECheckPointState>& CheckPointState() = 0;

    virtual void ConfirmCheckpoint() = 0;
    virtual void ShowHint() = 0;
    virtual void SetPortalSpawn(int32_t portalIndex) = 0;
};

}  // namespace clamber
