#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

// Put on an object by the first tween linked to it: its flag turns false when the object's components go,
// which kills those tweens before they touch the object again. Its destructor (not OnDestroy) clears the
// flag, because an object destroyed without ever waking gets no OnDestroy. Never saved in scene files.
class TweenLink final : public Component {
public:
    TweenLink() : _alive(std::make_shared<bool>(true)) {}
    ~TweenLink() override { *_alive = false; }

    static std::shared_ptr<const bool> For(GameObject& object);

private:
    std::shared_ptr<bool> _alive;
};

}  // namespace engine
