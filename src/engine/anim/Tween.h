#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>

#include "engine/anim/Ease.h"
#include "engine/data/EnumNames.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {

class Component;
class GameObject;
class Sequence;

enum class LoopType { Restart, Yoyo };
inline std::span<const EnumName> EnumNames(LoopType) {
    static constexpr EnumName names[] = {{"Restart", 0}, {"Yoyo", 1}};
    return names;
}

// An animation of a value over time, run by the TweenSystem (or by the Sequence it was put in). A tween
// takes its start value when it starts (after its delay), not when it is made. Settings return the tween so
// they chain: `Tweens::Move(t, to, 0.3f)->SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo);`.
// A tween linked to an object (every Tweens:: maker does that) is killed, without completing, when that
// object is destroyed, before it would touch it again.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    static constexpr int32_t kInfinite = -1;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // `loops` plays in all (kInfinite: forever); a yoyo loop plays backwards after each forward one.
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // Unscaled tweens run on real time: they go on while the time scale is 0 (menus over a paused level).
    Tween& SetUpdate(bool unscaledTime);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Kills the tween when `object` is destroyed; a component target also when that component is.
    Tween& SetLink(GameObject& object, const Component* component = nullptr);

    // Stops the tween. With `complete`, it first jumps to its end state and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end state (of the current loop, for an infinite one), calls OnComplete, then dies.
    void Complete();
    void Pause() { _paused = true; }
    void Play() { _paused = false; }

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && !_paused; }
    bool IsComplete() const { return _completed; }
    bool unscaledTime() const { return _unscaled; }
    // Played by a sequence rather than by itself.
    bool nested() const { return _parent != nullptr; }
    Ease ease() const { return _ease; }
    // One loop's length, in seconds.
    float duration() const { return _duration; }
    // All loops, without the delay; infinity for infinite loops.
    float totalDuration() const;
    // Seconds played, delay excluded.
    float elapsed() const { return _position; }

    // Finishes when the tween completes or is killed (also at once if it already has).
    Task<> ToTask() const { return _done.Task(); }

    // Moves the tween on by `seconds` of its clock; the TweenSystem or the owning sequence calls this.
    void Advance(float seconds);

protected:
    explicit Tween(float duration);

    // Reads the start values: called once, when the tween first plays.
    virtual void Begin() {}
    // Applies eased progress `t` (0…1 over one loop; beyond 0…1 for overshooting eases).
    virtual void Apply(float t) = 0;
    // Whether what it animates is still there.
    bool TargetAlive() const;

private:
    friend class Sequence;

    // Puts the tween at `position` seconds into its loops, starting it if needed.
    void GoTo(float position);
    void ApplyPosition(float position);
    void Finish(bool completed);

    float _duration;
    float _delay = 0;
    float _delayLeft = 0;
    float _position = 0;
    int32_t _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = kDefaultEase;
    bool _unscaled = false;
    bool _paused = false;
    bool _active = true;
    bool _started = false;
    bool _completed = false;
    bool _finishing = false;
    Sequence* _parent = nullptr;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
    std::shared_ptr<const bool> _linkAlive;
    const GameObject* _linkObject = nullptr;
    const Component* _linkComponent = nullptr;
    TaskCompletionSource<> _done;
};

using TweenPtr = std::shared_ptr<Tween>;

// A tween of one value between where it is when the tween starts and a target.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Mix = std::function<T(const T& from, const T& to, float t)>;

    Tweener(Getter get, Setter set, T to, float duration, Mix mix)
        : Tween(duration), _get(std::move(get)), _set(std::move(set)), _to(std::move(to)), _mix(std::move(mix)) {}

    // The target is added to the start value instead of replacing it.
    Tweener& SetRelative(bool value = true) {
        _relative = value;
        return *this;
    }
    const T& startValue() const { return _from; }

protected:
    void Begin() override {
        _from = _get();
        if constexpr (requires(T a) { a + a; }) {
            if (_relative) {
                _to = _from + _to;
                _relative = false;
            }
        }
    }
    void Apply(float t) override { _set(_mix(_from, _to, t)); }

private:
    Getter _get;
    Setter _set;
    T _to;
    T _from{};
    Mix _mix;
    bool _relative = false;
};

}  // namespace engine
