#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/RefTarget.h"

namespace engine {

// A pointer to a component (or to an interface a component implements) or to a GameObject that reads null once
// its target is destroyed: the one way engine and game code learn that something they point at went away.
// Reading costs a branch; making one from a pointer to an interface costs a dynamic_cast (do it when the target
// is chosen, not every step). A target that is neither (a test double) is simply held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }  // NOLINT: implicit on purpose, a Ref stands where a pointer stood

    T* get() const {
        if (_life) {
            return _life->alive ? _target : nullptr;
        }
        return _target;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    void reset() {
        _target = nullptr;
        _life.reset();
    }

    // The same object: the same address and the same life, so a new object at a destroyed one's address differs.
    bool operator==(const Ref& other) const { return _target == other._target && _life == other._life; }
    bool operator==(const T* other) const { return get() == other; }

private:
    void Assign(T* target) {
        if (target == nullptr) {
            return;
        }
        const RefTarget* base = nullptr;
        if constexpr (std::is_base_of_v<RefTarget, T>) {
            base = target;
        } else {
            base = dynamic_cast<const RefTarget*>(target);
        }
        _target = target;
        if (base != nullptr) {
            _life = base->lifeToken();
        }
        // else: not a GameObject or Component (a test double, a plain service): its owner keeps it alive
    }

    T* _target = nullptr;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
