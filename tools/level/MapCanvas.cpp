/*
 * Draws filled shapes, lines, images and text into a memory surface through a software renderer,
 * and writes that surface as a PNG. Shapes are reduced to triangles: a line becomes a quad and a
 * disc, a disc becomes a polygon, and polygons and rings end in the same triangle call. Blending
 * is switched on once at construction, and each call paints over what is already there, so callers
 * decide the layering by the order of their calls. The canvas owns both the surface and the
 * renderer.
 */
#include "MapCanvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/GameError.h"

namespace clamber {
namespace {

constexpr int kDiscSegments = 20;

SDL_Color ToSdl(engine::Color color) {
    // Clamping comes first because a value above 1 would wrap in eight bits: 1.2 would give 306,
    // stored as 50. Within the range, 0.5 gives 127.5, rounded to 128.
    auto channel = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

SDL_Vertex Vertex(glm::vec2 point, SDL_Color color) {
    return {{point.x, point.y}, color, {0, 0}};
}

}  // namespace

MapCanvas::MapCanvas(glm::ivec2 size, engine::Color background) : _size(size) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface != nullptr) {
        _renderer = SDL_CreateSoftwareRenderer(_surface);
    }
    // One test covers both failures, as the renderer stays null when there is no surface. The
    // reason is copied before further SDL calls can replace it. The surface is freed here because
    // a destructor doesn't run for an object whose constructor throws.
    if (_renderer == nullptr) {
        std::string reason = SDL_GetError();
        SDL_FreeSurface(_surface);
        throw engine::GameError("can't make a picture of " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                                " pixels: " + reason);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_Color clear = ToSdl(background);
    SDL_SetRenderDrawColor(_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(_renderer);
}

MapCanvas::~MapCanvas() {
    // The renderer draws into the surface, so it goes first.
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void MapCanvas::Triangles(const std::vector<glm::vec2>& points, const std::vector<engine::Color>& colors,
                          const std::vector<int>& indices) {
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // A point without a colour of its own is drawn white.
        vertices.push_back(Vertex(points[i], ToSdl(i < colors.size() ? colors[i] : engine::Color::White())));
    }
    SDL_RenderGeometry(_renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void MapCanvas::Line(glm::vec2 from, glm::vec2 to, float width, engine::Color color) {
    glm::vec2 along = to - from;
    float length = glm::length(along);
    // Too short to have a usable direction, and dividing by a zero length would spoil the corners,
    // so a dot stands for the line.
    if (length < 1e-3f) {
        Disc(from, width / 2, color);
        return;
    }
    // The unit perpendicular, scaled to half the width. From (0, 0) to (10, 0) with width 4, side
    // is (0, 2), and the quad spans y from -2 to 2.
    glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width / 2);
    Polygon({from + side, to + side, to - side, from - side}, color);
    // Round joints, so polylines have no gaps at their turns.
    Disc(to, width / 2, color);
}

void MapCanvas::Disc(glm::vec2 center, float radius, engine::Color color) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < kDiscSegments; ++i) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDiscSegments;
        corners.push_back(center + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    Polygon(corners, color);
}

void MapCanvas::Ring(glm::vec2 center, float radius, float width, engine::Color color) {
    std::vector<glm::vec2> points;
    std::vector<int> indices;
    for (int i = 0; i < kDiscSegments; ++i) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kDiscSegments;
        glm::vec2 direction(std::cos(angle), std::sin(angle));
        // Each step adds an outer point at an even index and an inner one at the odd index after
        // it. Two triangles join the pair to the next pair; the modulo brings the last step, 19,
        // back to index 0 and closes the ring.
        points.push_back(center + (radius + width / 2) * direction);
        points.push_back(center + (radius - width / 2) * direction);
        int a = 2 * i;
        int b = 2 * ((i + 1) % kDiscSegments);
        indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
    Triangles(points, std::vector<engine::Color>(points.size(), color), indices);
}

void MapCanvas::Polygon(const std::vector<glm::vec2>& corners, engine::Color color) {
    std::vector<int> indices;
    // A fan around corner 0: four corners give (0, 1, 2) and (0, 2, 3). Fewer than three corners
    // give no triangles. The fan fills the outline correctly only if it is convex.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    Triangles(corners, std::vector<engine::Color>(corners.size(), color), indices);
}

void MapCanvas::Image(SDL_Surface* surface, const glm::vec2 (&corners)[4], engine::Color tint) {
    // The texture lives for this one call, while the surface stays the caller's to free.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
    if (texture == nullptr) {
        return;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_Color color = ToSdl(tint);
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {{corners[i].x, corners[i].y}, color, uv[i]};
    }
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
    SDL_DestroyTexture(texture);
}

void MapCanvas::Text(_TTF_Font* font, const std::string& text, glm::vec2 at, engine::Color color) {
    if (font == nullptr || text.empty()) {
        return;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), ToSdl(color));
    if (rendered == nullptr) {
        return;
    }
    glm::vec2 size(static_cast<float>(rendered->w), static_cast<float>(rendered->h));
    // The patch goes down before the text, or it would cover it. It reaches 2 pixels past the text
    // on the left and right.
    Polygon(
        {at - glm::vec2(2, 0), at + glm::vec2(size.x + 2, 0), at + size + glm::vec2(2, 0), at + glm::vec2(-2, size.y)},
        {1, 1, 1, 0.75f});
    const glm::vec2 corners[4] = {at, at + glm::vec2(size.x, 0), at + size, at + glm::vec2(0, size.y)};
    Image(rendered, corners, engine::Color::White());
    SDL_FreeSurface(rendered);
}

void MapCanvas::SavePng(const std::string& file) const {
    if (IMG_SavePNG(_surface, file.c_str()) != 0) {
        throw engine::GameError(file + ": can't write the map: " + IMG_GetError());
    }
}

}  // namespace clamber
