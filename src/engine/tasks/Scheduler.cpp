#include "engine/tasks/Scheduler.h"

#include <utility>

#include "engine/core/GameError.h"
#include "engine/core/Time.h"

namespace engine {

Scheduler::Scheduler() {
    if (_current == nullptr) {
        _current = this;
    }
}

Scheduler::~Scheduler() {
    // The engine is going away: what waits here can never resume and is destroyed instead. Destroying one chain
    // may unlink other waits of it from the list.
    while (detail::ResumeNode* node = _waits.PopFront()) {
        auto* wait = static_cast<FrameWait*>(node);
        wait->_waiting = false;
        wait->promise()->Abandon();
    }
    if (_current == this) {
        _current = nullptr;
    }
}

Scheduler& Scheduler::Current() {
    if (_current == nullptr) {
        throw GameError("No Scheduler is running");
    }
    return *_current;
}

void Scheduler::OnPlatformEvents() {
    BeginFrame(Time::time(), Time::unscaledTime());
}

void Scheduler::OnUpdate() {
    Tick(Time::time(), Time::unscaledTime());
}

void Scheduler::BeginFrame(double gameSeconds, double realSeconds) {
    ++_frame;
    _frameBegun = true;
    _gameTime = gameSeconds;
    _realTime = realSeconds;
}

void Scheduler::Tick(double gameSeconds, double realSeconds) {
    if (_ticking) {
        throw GameError("Scheduler ticks can't be nested");
    }
    if (!_frameBegun) {
        ++_frame;
    }
    _frameBegun = false;
    _gameTime = gameSeconds;
    _realTime = realSeconds;

    struct TickScope {
        Scheduler& scheduler;
        explicit TickScope(Scheduler& s) : scheduler(s) { scheduler._ticking = true; }
        ~TickScope() {
            scheduler._ticking = false;
            scheduler._waits.SetCursor(nullptr);
        }
    } scope(*this);

    detail::Resumer::Drain();
    detail::ResumeNode* node = _waits.front();
    while (node != nullptr) {
        auto* wait = static_cast<FrameWait*>(node);
        // Waits are listed in the order of their requests: the rest were requested in this frame.
        if (wait->_frame >= _frame) {
            break;
        }
        // What a resumed task does may remove any wait; the cursor then moves past it.
        _waits.SetCursor(detail::NodeList::next(*node));
        if (wait->IsDue()) {
            _waits.Remove(*node);
            wait->_waiting = false;
            detail::Resumer::Resume(*node);
        }
        node = _waits.cursor();
    }
}

void Scheduler::Add(FrameWait& wait) {
    _waits.PushBack(wait);
}

FrameWait NextFrame(CancellationToken token) {
    return FrameWait(Scheduler::Current(), FrameWait::Kind::NextFrame, DelayType::GameTime, 0, {}, std::move(token));
}

FrameWait Delay(double seconds, DelayType type, CancellationToken token) {
    return FrameWait(Scheduler::Current(), FrameWait::Kind::Delay, type, seconds, {}, std::move(token));
}

FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) {
        throw GameError("WaitUntil needs a condition");
    }
    return FrameWait(Scheduler::Current(), FrameWait::Kind::Until, DelayType::GameTime, 0, std::move(predicate),
                     std::move(token));
}

}  // namespace engine
