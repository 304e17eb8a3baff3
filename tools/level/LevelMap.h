#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace clamber {

class LevelSession;
class Report;

// `clamber-level map FILE OUT.png`: draws a started level (see LevelSession::Start) from above: its meshes and
// sprites in their drawing order, every collider's outline (solid ones dark, triggers orange), a grid of world
// units, and a labelled marker on each object a designer looks for (MapMarkers).
class LevelMap {
public:
    static constexpr float kPixelsPerUnit = 40.0f;
    static constexpr float kMaxPixels = 8000.0f;  // on the longer side; larger levels are drawn smaller
    static constexpr float kMargin = 2.0f;        // units of space around what is drawn

    // Which part of the world the picture shows, and how large.
    struct Frame {
        glm::vec2 topLeft;  // the world point at the picture's top left corner
        float scale;        // pixels per unit
        glm::ivec2 size;
        glm::vec2 ToPixels(glm::vec2 world) const {
            return {(world.x - topLeft.x) * scale, (topLeft.y - world.y) * scale};
        }
    };
    // The frame of a level whose drawn parts lie within [min, max].
    static Frame Fit(glm::vec2 min, glm::vec2 max);

    // Returns the exit code: 0 written, 1 the level doesn't load or the picture can't be written.
    static int Run(LevelSession& session, const std::string& file, const std::string& png, Report& report);
};

}  // namespace clamber
