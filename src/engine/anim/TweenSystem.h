#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/EngineSystem.h"

namespace engine {

// Plays every running tween once a frame, after the updates (each on scaled or real time, as set). Tweens
// made during a frame's updates play their first step in that frame. One is current while it lives; the
// Tweens makers add to it.
class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // Throws GameError when no tween system exists.
    static TweenSystem& Current();
    static TweenSystem* TryCurrent() { return _current; }

    void OnTweens() override;
    // Advances tweens by `scaled` or `unscaled` seconds (tests call this with a virtual clock).
    void Tick(float scaled, float unscaled);

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        _tweens.push_back(tween);
        return tween;
    }
    // Tweens still playing on their own (not those inside sequences).
    size_t activeCount() const;
    void KillAll(bool complete = false);

private:
    std::vector<TweenPtr> _tweens;
    static inline TweenSystem* _current = nullptr;
};

}  // namespace engine
