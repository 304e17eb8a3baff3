#include "engine/render/TextureScroll.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/FieldBinder.h"
#include "engine/render/IHasTextureOffset.h"

namespace engine {

void TextureScroll::Bind(FieldBinder& binder) {
    binder.Field("_speed", _speed);
    binder.Field("_unscaledTime", _unscaledTime);
}

glm::vec2 TextureScroll::Advance(glm::vec2 offset, glm::vec2 step) {
    // Kept small, so that float precision doesn't wear away after hours of scrolling.
    const glm::vec2 moved = glm::fract(offset + step);
    return {std::isfinite(moved.x) ? moved.x : 0.0f, std::isfinite(moved.y) ? moved.y : 0.0f};
}

void TextureScroll::Update() {
    // Looked up every frame: the picture may come and go, and a pointer kept to it could outlive it.
    auto* target = gameObject().GetComponent<IHasTextureOffset>();
    if (target == nullptr) {
        return;
    }
    const float seconds = _unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    target->SetTextureOffset(Advance(target->textureOffset(), _speed * seconds));
}

}  // namespace engine
