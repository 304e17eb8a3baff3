#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/Disposable.h"

namespace engine::detail {

// The observers of one stream. Safe against every change made from inside a publish: an observer added during
// a publish first hears the next one, an observer disposed before its turn is skipped, and the stream's owner may
// be destroyed by an observer (the list then outlives that publish and delivers nothing more).
// Observers are only released outside a publish, so an observer that disposes itself keeps running safely.
template <class T>
class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
public:
    using Observer = std::function<void(const T&)>;

    Disposable Add(Observer observer) {
        auto subscription = std::make_shared<Subscription>(this->weak_from_this(), std::move(observer));
        _subscriptions.push_back(subscription);
        ++_activeCount;
        return Disposable(std::move(subscription));
    }

    // Adds an observer and delivers `value` to it alone, as a reactive property does with its current value.
    Disposable AddAndDeliver(Observer observer, const T& value) {
        Disposable handle = Add(std::move(observer));
        std::shared_ptr<Subscription> added = _subscriptions.back();
        {
            PublishScope scope(*this);
            if (added->active && !_closed) {
                added->observer(value);
            }
        }
        return handle;
    }

    void Publish(const T& value) {
        PublishScope scope(*this);
        // Observers added during this publish sit past `count`.
        const size_t count = _subscriptions.size();
        for (size_t i = 0; i < count && !_closed; ++i) {
            Subscription& subscription = *_subscriptions[i];
            if (subscription.active) {
                subscription.observer(value);
            }
        }
    }

    bool HasObservers() const { return _activeCount > 0; }

    // The owner of the stream is going away: nothing more is delivered, and observers are released at once or,
    // inside a publish, when it ends.
    static void Close(std::shared_ptr<ObserverList> list) {
        ObserverList& self = *list;
        self._closed = true;
        if (self._publishDepth > 0) {
            self._keepAlive = std::move(list);
            return;
        }
        self.ReleaseAll();
    }

private:
    class Subscription final : public Disposable::Action {
    public:
        Subscription(std::weak_ptr<ObserverList> owner, Observer observer)
            : observer(std::move(observer)), list(std::move(owner)) {}

        Observer observer;
        std::weak_ptr<ObserverList> list;
        bool active = true;

    protected:
        void Run() override {
            if (auto owner = list.lock()) {
                owner->Remove(*this);
            }
        }
    };

    class PublishScope {
    public:
        explicit PublishScope(ObserverList& list) : _list(list) { ++_list._publishDepth; }
        ~PublishScope() {
            if (--_list._publishDepth == 0) {
                _list.AfterPublish();
            }
        }
        PublishScope(const PublishScope&) = delete;
        PublishScope& operator=(const PublishScope&) = delete;

    private:
        ObserverList& _list;
    };

    void Remove(Subscription& subscription) {
        if (!subscription.active) {
            return;
        }
        subscription.active = false;
        --_activeCount;
        if (_publishDepth > 0) {
            _hasInactive = true;
            return;
        }
        auto found = std::find_if(_subscriptions.begin(), _subscriptions.end(),
                                  [&](const auto& entry) { return entry.get() == &subscription; });
        // The observer's captures are destroyed after the list is consistent again: their destructors may
        // subscribe or dispose.
        Observer released = std::move(subscription.observer);
        if (found != _subscriptions.end()) {
            _subscriptions.erase(found);
        }
    }

    void AfterPublish() {
        if (_keepAlive) {
            std::shared_ptr<ObserverList> self = std::move(_keepAlive);
            ReleaseAll();
            return;  // `self` may be the last owner: nothing may touch the list after this
        }
        if (_hasInactive) {
            _hasInactive = false;
            std::vector<std::shared_ptr<Subscription>> removed;
            auto kept = std::stable_partition(_subscriptions.begin(), _subscriptions.end(),
                                              [](const auto& entry) { return entry->active; });
            removed.assign(std::make_move_iterator(kept), std::make_move_iterator(_subscriptions.end()));
            _subscriptions.erase(kept, _subscriptions.end());
            for (auto& subscription : removed) {
                Observer released = std::move(subscription->observer);
            }
        }
    }

    void ReleaseAll() {
        std::vector<std::shared_ptr<Subscription>> removed = std::move(_subscriptions);
        _subscriptions.clear();
        _activeCount = 0;
        // All are inactive before any capture is destroyed, so a destructor that disposes another is a no-op.
        for (auto& subscription : removed) {
            subscription->active = false;
        }
        for (auto& subscription : removed) {
            Observer released = std::move(subscription->observer);
        }
    }

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
    size_t _activeCount = 0;
    int _publishDepth = 0;
    bool _hasInactive = false;
    bool _closed = false;
    std::shared_ptr<ObserverList> _keepAlive;  // set when the owner went away during a publish
};

}  // namespace engine::detail
