#pragma once

#include "engine/reactive/IObservable.h"
#include "engine/reactive/Unit.h"

namespace clamber {

// A screen shown over a running level whose back button leaves it.
class IGameModeScreen {
public:
    virtual ~IGameModeScreen() = default;
    virtual engine::IObservable<engine::Unit>& OnBack() = 0;
};

}  // namespace clamber
