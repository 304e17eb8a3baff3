#pragma once

#include "engine/core/Component.h"

namespace clamber {

// A level zone that switches the player's controls off while the player is inside it: for good, or with
// UseTimer for NoControlTime seconds of game time (the first touch after that switches them back on).
class PlayerNoControlZone : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;

    bool UseTimer() const { return _useTimer; }
    float NoControlTime() const { return _noControlTime; }

private:
    bool _useTimer = false;
    float _noControlTime = 0;
};

}  // namespace clamber
