/*
 * Runs a tween's clock and its end. Advance spends frame time on the delay, then on the position,
 * and hands that to GoTo, which calls Begin once before the first Apply. ApplyPosition turns the
 * position into a loop and an eased progress. Completion, killing and a lost target all end in
 * Finish, which clears _active so that later calls do nothing. A nested tween ignores Advance,
 * because its Sequence moves it through GoTo.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Sequence.h"
#include "engine/anim/TweenLink.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr float kEndTolerance = 1e-5f;

}  // namespace

Tween::Tween(float duration) : _duration(std::max(0.0f, duration)) {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    // Any negative count means endless, and 0 becomes one play.
    _loops = loops < 0 ? kInfinite : std::max(1, loops);
    _loopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(0.0f, seconds);
    // After the start a new delay is stored, but no longer makes the tween wait.
    if (!_started) {
        _delayLeft = _delay;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    _unscaled = unscaledTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}

float Tween::totalDuration() const {
    return _loops == kInfinite ? std::numeric_limits<float>::infinity() : _duration * static_cast<float>(_loops);
}

bool Tween::TargetAlive() const {
    // Must come first: _linkObject may be followed only while the flag is true. The component is
    // looked up by address and never dereferenced, so it may already be gone.
    if (_linkAlive != nullptr && !*_linkAlive) {
        return false;
    }
    if (_linkComponent != nullptr) {
        const auto& components = _linkObject->components();
        return std::any_of(components.begin(), components.end(),
                           [&](const auto& held) { return held.get() == _linkComponent; });
    }
    return true;
}

void Tween::ApplyPosition(float position) {
    // A zero length can't be divided by, so the end value is applied at once.
    if (_duration <= 0) {
        Apply(Evaluate(_ease, 1.0f));
        return;
    }
    int64_t loop = 0;
    float local = 0;
    // At the very end the division would open a loop that doesn't exist. With 3 loops of 2 s,
    // position 6 would give loop 3 at 0 s; this gives loop 2 at 2 s.
    if (position >= totalDuration()) {
        loop = _loops - 1;
        local = _duration;
    } else {
        loop = static_cast<int64_t>(std::floor(position / _duration));
        local = position - static_cast<float>(loop) * _duration;
    }
    float progress = std::clamp(local / _duration, 0.0f, 1.0f);
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) {
        progress = 1.0f - progress;
    }
    Apply(Evaluate(_ease, progress));
}

void Tween::GoTo(float position) {
    if (!_started) {
        _started = true;
        Begin();
    }
    ApplyPosition(position);
}

void Tween::Advance(float seconds) {
    if (!_active || _paused || _finishing || _parent != nullptr) {
        return;
    }
    if (!TargetAlive()) {
        Finish(false);
        return;
    }
    if (_delayLeft > 0) {
        _delayLeft -= seconds;
        if (_delayLeft > 0) {
            return;
        }
        // The part of the step beyond the delay is played now: 0.1 s left and a step of 0.25 s
        // play 0.15 s.
        seconds = -_delayLeft;
        _delayLeft = 0;
    }
    // A setter or callback may drop the last handle, so this one keeps the tween alive until the
    // return. It needs the tween to be owned by a shared_ptr.
    auto keep = shared_from_this();
    float total = totalDuration();
    _position = std::min(_position + seconds, total);
    if (total - _position < kEndTolerance) {
        // Frame times summed in floats fall a hair short of the end: that is the end, not another frame.
        _position = total;
    }
    if (_loops == kInfinite && _duration > 0 && _position > 4 * _duration) {
        // Keeps float precision over hours of looping; two loops keep a yoyo's direction.
        _position = std::fmod(_position, 2 * _duration);
    }
    GoTo(_position);
    // Checked again because Apply may have killed the tween. An endless tween has an infinite
    // total and doesn't complete here.
    if (_active && _position >= total) {
        _completed = true;
        if (_onComplete) {
            _onComplete();
        }
        Finish(true);
    }
}

void Tween::Complete() {
    if (!_active || _finishing) {
        return;
    }
    auto keep = shared_from_this();
    // Stops OnComplete from re-entering through Advance or Complete. A plain Kill from the
    // callback still ends the tween, and the Finish below then does nothing.
    _finishing = true;
    float end = totalDuration();
    if (_loops == kInfinite) {
        // The end of the loop playing now.
        float loop = _duration > 0 ? std::floor(_position / _duration) : 0;
        end = (loop + 1) * _duration;
    }
    _position = end;
    GoTo(end);
    _completed = true;
    if (_onComplete) {
        _onComplete();
    }
    _finishing = false;
    Finish(true);
}

void Tween::Kill(bool complete) {
    if (!_active) {
        return;
    }
    if (complete) {
        Complete();
    } else {
        Finish(false);
    }
}

// Runs its body once per tween. _active is cleared before any callback, so a callback that kills
// the tween again returns at once. OnKill is called after a completion too, and the task finishes
// last, when the callbacks are done.
void Tween::Finish(bool completed) {
    if (!_active) {
        return;
    }
    auto keep = shared_from_this();
    _active = false;
    _completed = _completed || completed;
    if (auto* sequence = dynamic_cast<Sequence*>(this)) {
        // Children that have played to their end are still active until now, so their OnKill runs
        // here as well.
        sequence->KillChildren();
    }
    auto onKill = std::move(_onKill);
    // Callbacks often hold the tween's own handle: dropping them breaks the cycle.
    _onComplete = nullptr;
    _onKill = nullptr;
    if (onKill) {
        onKill();
    }
    _done.TrySetResult();
}

// Replaces any earlier link. Without a component the tween depends on the object alone.
Tween& Tween::SetLink(GameObject& object, const Component* component) {
    _linkAlive = TweenLink::For(object);
    _linkObject = &object;
    _linkComponent = component;
    return *this;
}

}  // namespace engine
