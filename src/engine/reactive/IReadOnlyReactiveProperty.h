#pragma once

#include "engine/reactive/IObservable.h"

namespace engine {

// A value that can be watched: a subscriber hears the current value at once, then every change.
template <class T>
class IReadOnlyReactiveProperty : public IObservable<T> {
public:
    virtual const T& Value() const = 0;
};

}  // namespace engine
