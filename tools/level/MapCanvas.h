#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/data/Color.h"

struct SDL_Renderer;
struct SDL_Surface;
struct _TTF_Font;

namespace clamber {

// A picture drawn with SDL's software renderer, in pixels from its top left corner.
class MapCanvas {
public:
    // Throws GameError when SDL can't make the picture (too large for the memory, for one).
    MapCanvas(glm::ivec2 size, engine::Color background);
    ~MapCanvas();
    MapCanvas(const MapCanvas&) = delete;
    MapCanvas& operator=(const MapCanvas&) = delete;

    glm::ivec2 size() const { return _size; }

    // Three indices per triangle; one colour per point.
    void Triangles(const std::vector<glm::vec2>& points, const std::vector<engine::Color>& colors,
                   const std::vector<int>& indices);
    void Line(glm::vec2 from, glm::vec2 to, float width, engine::Color color);
    void Disc(glm::vec2 center, float radius, engine::Color color);
    void Ring(glm::vec2 center, float radius, float width, engine::Color color);
    // A convex outline, filled.
    void Polygon(const std::vector<glm::vec2>& corners, engine::Color color);
    // `surface` stretched over a quad: its top left, top right, bottom right and bottom left corners.
    void Image(SDL_Surface* surface, const glm::vec2 (&corners)[4], engine::Color tint);
    // Text with its top left corner at `at`, on a pale patch so it reads over anything.
    void Text(_TTF_Font* font, const std::string& text, glm::vec2 at, engine::Color color);

    // Throws GameError "<file>: can't write the map: <reason>".
    void SavePng(const std::string& file) const;

private:
    glm::ivec2 _size;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
};

}  // namespace clamber
