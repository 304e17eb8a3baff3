#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ObserverList.h"

namespace engine {

// Holds a value and publishes it when it changes (by operator==); a new subscriber hears the current value
// at once. Observers get a reference to the stored value: one that sets the property while a change is being
// published makes the remaining observers of that publish see the newer value, never an older one.
template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : _value() {}
    explicit ReactiveProperty(T value) : _value(std::move(value)) {}
    ~ReactiveProperty() override { detail::ObserverList<T>::Close(std::move(_observers)); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const override { return _value; }

    void SetValue(T value) {
        if (_value == value) {
            return;
        }
        _value = std::move(value);
        _observers->Publish(_value);
    }

    Disposable Subscribe(std::function<void(const T&)> observer) override {
        if (!observer) {
            return {};
        }
        // Subscribed before the current value is delivered, so a change made by the observer itself is heard.
        return _observers->AddAndDeliver(std::move(observer), _value);
    }

    bool HasObservers() const { return _observers->HasObservers(); }

private:
    T _value;
    std::shared_ptr<detail::ObserverList<T>> _observers = std::make_shared<detail::ObserverList<T>>();
};

}  // namespace engine
