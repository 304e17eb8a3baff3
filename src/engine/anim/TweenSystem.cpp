/*
 * Holds the tweens on the engine's list and steps them once per frame call. The first system built
 * becomes the current one; a second built meanwhile never takes over. Each tick advances the list,
 * then sweeps out tweens that ended or joined a sequence.
 */
#include "engine/anim/TweenSystem.h"

#include "engine/core/GameError.h"
#include "engine/core/Time.h"

namespace engine {

TweenSystem::TweenSystem() {
    if (_current == nullptr) {
        _current = this;
    }
}

TweenSystem::~TweenSystem() {
    if (_current == this) {
        _current = nullptr;
    }
}

TweenSystem& TweenSystem::Current() {
    if (_current == nullptr) {
        throw GameError("No TweenSystem is running");
    }
    return *_current;
}

void TweenSystem::OnTweens() {
    Tick(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenSystem::Tick(float scaled, float unscaled) {
    // Tweens made by callbacks during this walk wait for the next tick.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, not referenced: a callback may add a tween, and the growing vector would move
        // its elements.
        TweenPtr tween = _tweens[i];
        tween->Advance(tween->unscaledTime() ? unscaled : scaled);
    }
    std::erase_if(_tweens, [](const TweenPtr& tween) { return !tween->IsActive() || tween->nested(); });
}

size_t TweenSystem::activeCount() const {
    size_t count = 0;
    for (const TweenPtr& tween : _tweens) {
        count += tween->IsActive() && !tween->nested() ? 1 : 0;
    }
    return count;
}

void TweenSystem::KillAll(bool complete) {
    // A copy is walked so that tweens added while killing can't upset the loop.
    std::vector<TweenPtr> tweens = _tweens;
    for (const TweenPtr& tween : tweens) {
        if (!tween->nested()) {
            tween->Kill(complete);
        }
    }
    std::erase_if(_tweens, [](const TweenPtr& tween) { return !tween->IsActive(); });
}

}  // namespace engine
