/*
 * Holds which state a zone asks for and whether it has been spent, but applies no state itself.
 * The caller reads the settings, then reports use through SetUsed; the used flag lasts until
 * OnRestart clears it.
 */
#pragma once

#include <span>

#include "common/ALevelObject.h"
#include "engine/data/EnumNames.h"

namespace engine {
class FieldBinder;
}

namespace clamber {

// A level zone that forces the player into a state once per run (or every time, with _multipleUse).
class PlayerStateTrigger : public ALevelObject {
public:
    enum class State { Idle = 0, IdleBeforeWalk = 1, IdleClimbing = 2, AirLock = 3 };

    State TargetState() const { return _targetState; }
    bool IsUsed() const { return _isUsed; }
    bool IgnoreWhileJumping() const { return _ignoreWhileJumping; }
    // With _multipleUse set this stores false, so the zone stays ready for the next entry.
    void SetUsed() { _isUsed = !_multipleUse; }
    void SetTarget(State state, bool ignoreWhileJumping, bool multipleUse) {
        _targetState = state;
        _ignoreWhileJumping = ignoreWhileJumping;
        _multipleUse = multipleUse;
    }

    void OnRestart() override { _isUsed = false; }
    void Bind(engine::FieldBinder& binder) override;

private:
    State _targetState = State::Idle;
    bool _ignoreWhileJumping = false;
    bool _multipleUse = false;
    bool _isUsed = false;
};

// The numbers are written by hand and have to match the values of State.
inline std::span<const engine::EnumName> EnumNames(PlayerStateTrigger::State) {
    // Static, because the returned span only points at the array and has to stay valid after the
    // call.
    static constexpr engine::EnumName names[] = {
        {"Idle", 0}, {"IdleBeforeWalk", 1}, {"IdleClimbing", 2}, {"AirLock", 3}};
    return names;
}

}  // namespace clamber
