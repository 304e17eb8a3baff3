#include "engine/anim/Sequence.h"

#include <algorithm>

#include "engine/core/GameError.h"

namespace engine {

Sequence::Sequence() : Tween(0) {
    SetEase(Ease::Linear);
}

void Sequence::Add(float start, TweenPtr tween) {
    if (tween == nullptr) {
        throw GameError("Sequence: no tween to add");
    }
    if (tween->_parent != nullptr || tween->_started || !tween->_active) {
        throw GameError("Sequence: a tween can join one sequence, before it has started");
    }
    if (tween->totalDuration() == std::numeric_limits<float>::infinity()) {
        throw GameError("Sequence: a tween with infinite loops can't be in a sequence");
    }
    if (_started) {
        throw GameError("Sequence: can't add to a sequence that has started");
    }
    tween->_parent = this;
    // A nested tween's delay is time on the sequence's timeline.
    start += tween->_delay;
    tween->_delayLeft = 0;
    _lastStart = start;
    float end = start + tween->totalDuration();
    _end = std::max(_end, end);
    _duration = std::max(_duration, _end);
    _entries.push_back({start, std::move(tween), nullptr});
}

Sequence& Sequence::Append(TweenPtr tween) {
    Add(_end, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    Add(_lastStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float time, TweenPtr tween) {
    float end = _end;
    Add(std::max(0.0f, time), std::move(tween));
    // Inserting doesn't move where the next Append goes, unless it reaches past it.
    _end = std::max(end, _entries.back().start + _entries.back().tween->totalDuration());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    _end += std::max(0.0f, seconds);
    _duration = std::max(_duration, _end);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(_end, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    _entries.push_back({std::max(0.0f, time), nullptr, std::move(callback)});
    return *this;
}

void Sequence::Apply(float t) {
    float time = t * _duration;
    if (time > _previousTime) {
        // A long step passes every callback and nested end on the way in the order they happen, not in the
        // order they were added.
        std::vector<float> moments;
        for (const Entry& entry : _entries) {
            float at = entry.callback ? entry.start : entry.start + entry.tween->totalDuration();
            if (at > _previousTime && at < time) {
                moments.push_back(at);
            }
        }
        std::sort(moments.begin(), moments.end());
        for (float moment : moments) {
            ApplyAt(moment);
            if (!IsActive()) {
                return;
            }
        }
    }
    ApplyAt(time);
}

void Sequence::ApplyAt(float time) {
    if (time < _previousTime) {
        // Played backwards or looped: callbacks ahead of us fire again when reached.
        for (Entry& entry : _entries) {
            if (entry.start > time) {
                entry.fired = false;
            }
        }
    }
    _previousTime = time;
    // Entries still ahead are rewound first, last to first, so that when several animate one property the
    // entry playing now writes last (after a loop, a later entry's start value would otherwise win).
    for (size_t i = _entries.size(); i-- > 0;) {
        Entry& entry = _entries[i];
        if (entry.tween != nullptr && entry.tween->_active && entry.tween->_started && time < entry.start &&
            entry.tween->TargetAlive()) {
            entry.tween->GoTo(0);
        }
    }
    // Entries may be added to by callbacks; index, don't iterate.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (entry.callback) {
            if (!entry.fired && time >= entry.start) {
                entry.fired = true;
                auto callback = entry.callback;
                callback();
                if (!IsActive()) {
                    return;
                }
            }
            continue;
        }
        Tween& child = *entry.tween;
        if (!child._active) {
            continue;
        }
        if (!child.TargetAlive()) {
            child.Finish(false);
            continue;
        }
        float local = time - entry.start;
        if (local < 0) {
            continue;
        }
        float total = child.totalDuration();
        child._position = std::min(local, total);
        child.GoTo(child._position);
        if (child._position >= total && !child._completed) {
            child._completed = true;
            if (child._onComplete) {
                auto callback = child._onComplete;
                callback();
            }
            child._done.TrySetResult();
        }
    }
}

void Sequence::KillChildren() {
    for (Entry& entry : _entries) {
        if (entry.tween != nullptr) {
            entry.tween->Finish(false);
        }
    }
}

}  // namespace engine
