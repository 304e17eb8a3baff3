#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IObservable.h"

namespace engine {

// A stream held by value, as the operators return it: a copyable recipe for subscribing that keeps alive what
// it needs. Subscriptions it hands out live on their own; the Observable may be dropped right after Subscribe.
template <class T>
class Observable final : public IObservable<T> {
public:
    using SubscribeFunction = std::function<Disposable(std::function<void(const T&)>)>;

    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    // A stream owned elsewhere, reached through a reference: it must outlive every Subscribe call made through
    // this Observable (the subscriptions themselves may outlive it).
    static Observable Of(IObservable<T>& source) {
        return Observable(
            [&source](std::function<void(const T&)> observer) { return source.Subscribe(std::move(observer)); });
    }

    Disposable Subscribe(std::function<void(const T&)> observer) override {
        if (!observer) {
            return {};
        }
        return _subscribe(std::move(observer));
    }

private:
    SubscribeFunction _subscribe;
};

}  // namespace engine
