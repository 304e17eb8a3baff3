#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

// Slides the texture of its object's picture (a SpriteRenderer or a UI Image: any IHasTextureOffset) at a
// steady speed, wrapping round: drifting clouds, a scrolling backdrop. `_speed` is in whole textures a second,
// x to the right and y upwards; `_unscaledTime` keeps it going while the game is paused.
class TextureScroll : public Component {
public:
    void Bind(FieldBinder& binder) override;
    void Update() override;

    glm::vec2 speed() const { return _speed; }
    void SetSpeed(glm::vec2 value) { _speed = value; }
    bool unscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool value) { _unscaledTime = value; }

    // `offset` moved by `step` and brought back into 0…1, where it shows the same.
    static glm::vec2 Advance(glm::vec2 offset, glm::vec2 step);

private:
    glm::vec2 _speed{0.0f};
    bool _unscaledTime = false;
};

}  // namespace engine
