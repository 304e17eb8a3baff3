#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/data/Asset.h"

struct SDL_Surface;

namespace engine {

// A picture: a PNG kept as decoded pixels, or an SVG kept as its source and rasterised at the size it is
// drawn. Textures made from it live in the GraphicsDevice's cache, never here, so an image can be loaded
// before any window exists and outlive renderers.
class Image : public Asset {
public:
    // Reads a .png or .svg file. Throws GameError naming the file when it can't be decoded.
    static std::shared_ptr<Image> LoadFile(const std::string& file);
    static std::shared_ptr<Image> FromSvg(std::string source, const std::string& name = "svg");
    // Takes ownership of `surface` (any format; kept as ARGB8888).
    static std::shared_ptr<Image> FromSurface(SDL_Surface* surface);
    ~Image() override;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    bool isVector() const { return !_svg.empty(); }
    // Natural size in pixels (an SVG's own width and height).
    glm::ivec2 size() const { return _size; }
    float aspect() const { return _size.y > 0 ? static_cast<float>(_size.x) / static_cast<float>(_size.y) : 1.0f; }

    // The pixels to make a texture of for drawing at about `pixels`: a raster image returns its own surface
    // (owned by the image), an SVG a new surface rasterised to fit `pixels` (owned by the caller).
    SDL_Surface* Rasterise(glm::ivec2 pixels) const;
    SDL_Surface* surface() const { return _surface; }

    // Identifies the image in texture caches; the token expires when the image is gone.
    uint64_t serial() const { return _serial; }
    std::weak_ptr<const void> aliveToken() const { return _alive; }

private:
    Image();
    SDL_Surface* _surface = nullptr;
    std::string _svg;
    std::string _name;
    glm::ivec2 _size{0};
    uint64_t _serial;
    std::shared_ptr<const void> _alive;
};

}  // namespace engine
