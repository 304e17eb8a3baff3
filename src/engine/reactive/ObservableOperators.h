#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/Observable.h"

namespace engine {

namespace detail {

template <class T>
T StreamValue(const IObservable<T>*);

// The event type of a stream type: Subject<int>, ReactiveProperty<int> and Observable<int> all give int.
template <class Stream>
using StreamValueOf = decltype(StreamValue(static_cast<std::remove_cvref_t<Stream>*>(nullptr)));

// Operators keep Observable values (the results of other operators) alive by copying them, and refer to
// every other stream, which its owner keeps alive.
template <class T>
Observable<T> Hold(Observable<T> source) {
    return source;
}

template <class T>
Observable<T> Hold(IObservable<T>& source) {
    return Observable<T>::Of(source);
}

}  // namespace detail

// Every event of every source, in the order they are published.
template <class First, class... Rest>
Observable<detail::StreamValueOf<First>> Merge(First&& first, Rest&&... rest) {
    using T = detail::StreamValueOf<First>;
    std::vector<Observable<T>> sources{detail::Hold<T>(std::forward<First>(first)),
                                       detail::Hold<T>(std::forward<Rest>(rest))...};
    return Observable<T>([sources = std::move(sources)](std::function<void(const T&)> observer) mutable {
        auto subscriptions = std::make_shared<std::vector<Disposable>>();
        subscriptions->reserve(sources.size());
        for (Observable<T>& source : sources) {
            subscriptions->push_back(source.Subscribe(observer));
        }
        return Disposable::Create([subscriptions] {
            for (Disposable& subscription : *subscriptions) {
                subscription.Dispose();
            }
        });
    });
}

// The events of `source` for which `predicate` holds.
template <class Source, class Predicate>
Observable<detail::StreamValueOf<Source>> Where(Source&& source, Predicate predicate) {
    using T = detail::StreamValueOf<Source>;
    return Observable<T>([held = detail::Hold<T>(std::forward<Source>(source)),
                          predicate = std::move(predicate)](std::function<void(const T&)> observer) mutable {
        return held.Subscribe([predicate, observer = std::move(observer)](const T& value) {
            if (predicate(value)) {
                observer(value);
            }
        });
    });
}

// The first event of `source`, after which the subscription ends by itself. A source that delivers at once
// on subscribe (a reactive property) delivers its current value.
template <class Source>
Observable<detail::StreamValueOf<Source>> First(Source&& source) {
    using T = detail::StreamValueOf<Source>;
    return Observable<T>(
        [held = detail::Hold<T>(std::forward<Source>(source))](std::function<void(const T&)> observer) mutable {
            struct State {
                bool done = false;
                Disposable inner;
            };
            auto state = std::make_shared<State>();
            Disposable inner = held.Subscribe([state, observer = std::move(observer)](const T& value) {
                if (state->done) {
                    return;
                }
                // Unsubscribed before delivering: an observer that publishes to the source again hears nothing.
                state->done = true;
                state->inner.Dispose();
                observer(value);
            });
            if (state->done) {
                // Delivered during Subscribe, before the handle existed.
                inner.Dispose();
            } else {
                state->inner = inner;
            }
            return Disposable::Create([state] {
                state->done = true;
                state->inner.Dispose();
            });
        });
}

}  // namespace engine
