#pragma once

#include <glm/vec2.hpp>

namespace engine {

// Something that draws a texture shifted by an offset, wrapping round (TextureScroll animates it): in whole
// textures, x to the right and y upwards. A picture drawn at offset (0.25, 0) shows the texture from a quarter
// of its width in, its first quarter coming in again at the right.
class IHasTextureOffset {
public:
    virtual ~IHasTextureOffset() = default;
    virtual glm::vec2 textureOffset() const = 0;
    virtual void SetTextureOffset(glm::vec2 value) = 0;
};

}  // namespace engine
