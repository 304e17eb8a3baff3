#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

// Tweens and callbacks on one timeline. A tween put into a sequence is played by it, no longer on its own;
// it starts (and reads its start value) when the timeline first reaches it. Sequences ease linearly unless
// told otherwise, and may be nested.
class Sequence final : public Tween {
public:
    Sequence();

    // After everything appended so far.
    Sequence& Append(TweenPtr tween);
    // At the same time as the last appended (or joined) tween.
    Sequence& Join(TweenPtr tween);
    // At `time` seconds into the sequence.
    Sequence& Insert(float time, TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

protected:
    void Apply(float t) override;

private:
    struct Entry {
        float start;
        TweenPtr tween;
        std::function<void()> callback;
        bool fired = false;
    };
    void ApplyAt(float time);
    void Add(float start, TweenPtr tween);
    void KillChildren();
    friend class Tween;

    std::vector<Entry> _entries;
    float _lastStart = 0;
    float _end = 0;
    float _previousTime = 0;
};

}  // namespace engine
