#pragma once

#include "engine/core/Component.h"

namespace clamber {

// An object that takes part in a level run. The level controller calls, in this order: OnInitialize then
// SaveInitialState once per loaded scene (after injection), OnRestart before every run, OnGameStart at the
// run's first touch and OnGameOver at its end (true for a reached finish, false for a death). Objects are
// visited in the order found, so none may count on another having passed the same phase first.
class ALevelObject : public engine::Component {
public:
    virtual void OnInitialize() {}
    virtual void SaveInitialState() {}
    virtual void OnRestart() {}
    virtual void OnGameStart() {}
    virtual void OnGameOver(bool isWin) { (void)isWin; }

protected:
    ALevelObject() = default;
};

}  // namespace clamber
