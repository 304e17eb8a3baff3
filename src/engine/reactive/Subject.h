#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/ObserverList.h"
#include "engine/reactive/Unit.h"

namespace engine {

// A stream its owner publishes to. Later events only: a new observer hears nothing of the past.
// Subscriptions may outlive the subject; disposing them afterwards does nothing.
template <class T = Unit>
class Subject final : public IObservable<T> {
public:
    Subject() : _observers(std::make_shared<detail::ObserverList<T>>()) {}
    ~Subject() override { detail::ObserverList<T>::Close(std::move(_observers)); }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    Disposable Subscribe(std::function<void(const T&)> observer) override {
        if (!observer) {
            return {};
        }
        return _observers->Add(std::move(observer));
    }

    void OnNext(const T& value) { _observers->Publish(value); }
    void OnNext() requires std::is_same_v<T, Unit> { _observers->Publish(Unit{}); }

    bool HasObservers() const { return _observers->HasObservers(); }

private:
    std::shared_ptr<detail::ObserverList<T>> _observers;
};

}  // namespace engine
