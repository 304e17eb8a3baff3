/*
 * Draws a started level as a PNG. The scene is reduced to shapes, outlines and markers in world
 * units, a frame is fitted around their extent, and that frame turns every world position into
 * pixels. Nothing sorts by depth at this level: what is painted later covers what came before, so
 * the order of the loops in Run is what keeps outlines and markers visible. World y grows upwards
 * and pixel y downwards, which is why the frame hangs from its top left corner and several places
 * negate y.
 */
#include "LevelMap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "LevelSession.h"
#include "MapCanvas.h"
#include "MapContent.h"
#include "Report.h"
#include "app/composition/AssetsFolder.h"
#include "engine/content/Catalogue.h"
#include "engine/core/GameError.h"
#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace clamber {
namespace {

constexpr engine::Color kBackground{0.96f, 0.95f, 0.91f, 1};
constexpr engine::Color kGrid{0.2f, 0.25f, 0.3f, 0.08f};
constexpr engine::Color kGridMajor{0.2f, 0.25f, 0.3f, 0.25f};
constexpr engine::Color kSolid{0.12f, 0.16f, 0.22f, 1};
constexpr engine::Color kTrigger{0.95f, 0.5f, 0.05f, 0.8f};
constexpr engine::Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr int kLabelPixels = 13;
// An SVG is never rasterised larger than this, however close the map looks.
constexpr float kMaxSpritePixels = 2048;

// The label font is the game's own, read from the game's catalogue whichever catalogue the level came from.
std::shared_ptr<engine::Font> LabelFont() {
    try {
        engine::Catalogue game = engine::Catalogue::LoadFile(FindAssetsFolder().path + "/catalogue.json");
        // A font missing from the catalogue ends in the same nullptr as one that can't be loaded.
        if (const engine::ResourceLocation* font = game.Find("fonts/inter")) {
            return engine::Font::LoadFile(font->file);
        }
    } catch (const engine::GameError&) {
        // A map without labels still shows the level.
    }
    return nullptr;
}

void DrawGrid(MapCanvas& canvas, const LevelMap::Frame& frame, _TTF_Font* font) {
    // Height is subtracted because world y points up: 960x480 px at 40 px per unit span 24 by 12
    // units, so a top left of (-2, 10) gives a bottom right of (22, -2).
    glm::vec2 bottomRight = frame.topLeft + glm::vec2(frame.size.x, -frame.size.y) / frame.scale;
    // Every unit where units are far enough apart to tell, every ten units stronger and numbered.
    int step = frame.scale >= 8 ? 1 : 10;
    // Rounding up gives the first whole unit inside the frame: a left edge at -2.5 starts at -2.
    // The remainder tests hold left of zero too, as -20 % 10 is 0.
    for (int x = static_cast<int>(std::ceil(frame.topLeft.x)); x <= bottomRight.x; ++x) {
        if (x % step != 0) {
            continue;
        }
        float px = frame.ToPixels({static_cast<float>(x), 0}).x;
        bool major = x % 10 == 0;
        canvas.Line({px, 0}, {px, static_cast<float>(frame.size.y)}, 1, major ? kGridMajor : kGrid);
        if (major) {
            canvas.Text(font, std::to_string(x), {px + 3, static_cast<float>(frame.size.y) - 18}, kInk);
        }
    }
    // Runs from the bottom edge upwards, since the bottom has the smaller world y.
    for (int y = static_cast<int>(std::ceil(bottomRight.y)); y <= frame.topLeft.y; ++y) {
        if (y % step != 0) {
            continue;
        }
        float py = frame.ToPixels({0, static_cast<float>(y)}).y;
        bool major = y % 10 == 0;
        canvas.Line({0, py}, {static_cast<float>(frame.size.x), py}, 1, major ? kGridMajor : kGrid);
        if (major) {
            canvas.Text(font, std::to_string(y), {3, py + 2}, kInk);
        }
    }
}

void DrawShape(MapCanvas& canvas, const LevelMap::Frame& frame, const MapContent::Shape& shape) {
    std::vector<glm::vec2> pixels;
    for (glm::vec2 point : shape.points) {
        pixels.push_back(frame.ToPixels(point));
    }
    // Without a sprite the shape is a coloured triangle mesh; with one, its points are the four
    // corners of the picture, in order around it.
    if (shape.sprite == nullptr) {
        canvas.Triangles(pixels, shape.colors, shape.indices);
        return;
    }
    const engine::Image& image = *shape.sprite->sprite();
    // Width and height are measured along the edges from corner 0 to corners 1 and 3, so a rotated
    // sprite gets its true size and not that of its bounding box.
    glm::vec2 drawn(glm::length(pixels[1] - pixels[0]), glm::length(pixels[3] - pixels[0]));
    drawn = glm::min(drawn, glm::vec2(kMaxSpritePixels));
    // Thinner than a pixel in either direction, the sprite is left out.
    if (drawn.x < 1 || drawn.y < 1) {
        return;
    }
    // Rounded up to whole pixels, so 30.2 by 12 is asked for as 31 by 12. The corners passed on
    // below keep the exact position.
    SDL_Surface* surface = image.Rasterise(glm::ivec2(glm::ceil(drawn)));
    if (surface == nullptr) {
        return;
    }
    const glm::vec2 corners[4] = {pixels[0], pixels[1], pixels[2], pixels[3]};
    canvas.Image(surface, corners, shape.sprite->color());
    // Rasterise can hand back the image's own surface or a new one. Only a new one is freed here;
    // freeing the image's own would leave it with a dangling pointer.
    if (surface != image.surface()) {
        SDL_FreeSurface(surface);
    }
}

void DrawOutline(MapCanvas& canvas, const LevelMap::Frame& frame, const MapContent::Outline& outline) {
    float width = outline.trigger ? 1.5f : 2.5f;
    engine::Color color = outline.trigger ? kTrigger : kSolid;
    const size_t count = outline.points.size();
    // Four points make four lines when closed, the modulo leading the last back to the first, and
    // three when open. The 1 is added on the left because `count - 1` would wrap around for an
    // empty outline.
    for (size_t i = 0; i + (outline.closed ? 0 : 1) < count; ++i) {
        canvas.Line(frame.ToPixels(outline.points[i]), frame.ToPixels(outline.points[(i + 1) % count]), width, color);
    }
}

void DrawMarker(MapCanvas& canvas, const LevelMap::Frame& frame, const MapMarker& marker, _TTF_Font* font) {
    using EShape = MapMarker::EShape;
    glm::vec2 at = frame.ToPixels(marker.at);
    // A white rim sets every marker off from what lies under it.
    for (auto [grow, color] : {std::pair{2.0f, engine::Color::White()}, std::pair{0.0f, marker.color}}) {
        float r = marker.size + grow;
        switch (marker.shape) {
            case EShape::Disc:
                canvas.Disc(at, r, color);
                break;
            case EShape::Ring:
                // Radius and line width both grow on the white pass: a marker of size 8 is drawn
                // with radius 8 and width 5, then with radius 6 and width 3.
                canvas.Ring(at, r - 2, 3 + grow, color);
                break;
            case EShape::Square:
                canvas.Polygon(
                    {at + glm::vec2(-r, -r), at + glm::vec2(r, -r), at + glm::vec2(r, r), at + glm::vec2(-r, r)},
                    color);
                break;
            case EShape::Diamond:
                canvas.Polygon(
                    {at + glm::vec2(0, -r), at + glm::vec2(r, 0), at + glm::vec2(0, r), at + glm::vec2(-r, 0)}, color);
                break;
            case EShape::Triangle:
                // Pixel y grows downwards, so the corner at -r is the tip and the triangle points
                // up.
                canvas.Polygon({at + glm::vec2(0, -r), at + glm::vec2(r, r * 0.8f), at + glm::vec2(-r, r * 0.8f)},
                               color);
                break;
            case EShape::Cross:
                canvas.Line(at + glm::vec2(-r, -r), at + glm::vec2(r, r), 2.5f + grow, color);
                canvas.Line(at + glm::vec2(-r, r), at + glm::vec2(r, -r), 2.5f + grow, color);
                break;
        }
    }
    canvas.Text(font, marker.label, at + glm::vec2(marker.size + 5, -kLabelPixels * 0.7f), kInk);
}

void CheckOutput(const std::string& png) {
    std::filesystem::path path(png);
    // Passing an error code keeps is_directory from throwing. A path that can't be examined counts
    // as not being a folder.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw engine::GameError(png + ": is a folder, not a file");
    }
    std::filesystem::path folder = path.parent_path();
    // A bare name such as "map.png" has an empty parent and means the current folder, so there is
    // nothing to look up.
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
        throw engine::GameError(png + ": the folder \"" + folder.string() + "\" doesn't exist");
    }
}

}  // namespace

LevelMap::Frame LevelMap::Fit(glm::vec2 min, glm::vec2 max) {
    // Bounds whose maximum lies below the minimum are treated as having no extent, which leaves
    // just the margin on both sides.
    glm::vec2 extent = glm::max(max - min, glm::vec2(0)) + glm::vec2(2 * kMargin);
    // The usual scale holds until the longer side would exceed kMaxPixels, then shrinks to fit it.
    // Both axes share one scale, so shapes aren't distorted.
    float scale = std::min(kPixelsPerUnit, kMaxPixels / std::max(extent.x, extent.y));
    // A hair below the product before rounding up: 24 units at 40 px are 960 px, not 961.
    glm::ivec2 size(std::max(1.0f, std::ceil(extent.x * scale - 1e-3f)),
                    std::max(1.0f, std::ceil(extent.y * scale - 1e-3f)));
    // The origin is the smallest x but the largest y, each moved outwards by the margin, because
    // pixel row 0 is the top of the world.
    return {{min.x - kMargin, max.y + kMargin}, scale, size};
}

int LevelMap::Run(LevelSession& session, const std::string& file, const std::string& png, Report& report) {
    // Done before the level is loaded, so an unusable output path is refused at once and not after
    // all the work.
    CheckOutput(png);
    std::vector<std::string> errors;
    LevelSession::Loaded loaded(session, session.Start(file, errors));
    for (const std::string& error : errors) {
        // Said, not counted as a problem: a level with failures while starting is still drawn, and
        // the exit code stays 0.
        report.Say(file, "", "while starting: " + error);
    }
    MapContent content = MapContent::Of(loaded.scene());
    Frame frame = Fit(content.min, content.max);
    // Held until the end of the function, because the raw pointers for the labels and the title
    // are taken from it.
    std::shared_ptr<engine::Font> font = LabelFont();
    _TTF_Font* labels = font != nullptr ? font->AtSize(kLabelPixels) : nullptr;

    MapCanvas canvas(frame.size, kBackground);
    // The grid goes over the sky and under the level.
    for (const MapContent::Shape& shape : content.shapes) {
        if (shape.backdrop) {
            DrawShape(canvas, frame, shape);
        }
    }
    DrawGrid(canvas, frame, labels);
    for (const MapContent::Shape& shape : content.shapes) {
        if (!shape.backdrop) {
            DrawShape(canvas, frame, shape);
        }
    }
    for (const MapContent::Outline& outline : content.outlines) {
        DrawOutline(canvas, frame, outline);
    }
    for (const MapMarker& marker : content.markers) {
        DrawMarker(canvas, frame, marker, labels);
    }
    canvas.Text(font != nullptr ? font->AtSize(16) : nullptr,
                fmt::format("{}   {:.3g} px per unit, grid lines every {}", file, frame.scale,
                            frame.scale >= 8 ? "unit" : "10 units"),
                {8, 6}, kInk);
    canvas.SavePng(png);
    report.Say(
        file, "",
        fmt::format("map of {}x{} px ({:.3g} px per unit) written to {}", frame.size.x, frame.size.y, frame.scale, png));
    return 0;
}

}  // namespace clamber
