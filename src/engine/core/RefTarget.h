#pragma once

#include <memory>

namespace engine {

// What a Ref watches: shared by an object and every reference to it, cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Ref can point at (GameObject, Component). The token is made on the first reference, so
// objects nobody refers to pay nothing but one empty pointer.
class RefTarget {
public:
    RefTarget() = default;
    RefTarget(const RefTarget&) = delete;
    RefTarget& operator=(const RefTarget&) = delete;
    virtual ~RefTarget() { EndLife(); }

    const std::shared_ptr<LifeToken>& lifeToken() const {
        if (!_life) {
            _life = std::make_shared<LifeToken>();
            _life->alive = !_ended;
        }
        return _life;
    }

protected:
    // From here on every Ref to this reads null.
    void EndLife() {
        _ended = true;
        if (_life) {
            _life->alive = false;
        }
    }

private:
    mutable std::shared_ptr<LifeToken> _life;
    bool _ended = false;
};

}  // namespace engine
