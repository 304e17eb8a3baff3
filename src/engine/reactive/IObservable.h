#pragma once

#include <functional>

#include "engine/reactive/Disposable.h"

namespace engine {

// A stream of events. Observers run synchronously inside the publishing call, in the order they subscribed.
template <class T>
class IObservable {
public:
    virtual ~IObservable() = default;

    virtual Disposable Subscribe(std::function<void(const T&)> observer) = 0;
};

}  // namespace engine
