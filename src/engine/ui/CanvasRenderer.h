#pragma once

namespace engine {

class Canvas;
class GraphicsDevice;
class RenderSystem;

// Draws canvases over the world: each canvas is laid out for the current screen, then its graphics are drawn
// in hierarchy order, with canvas-group opacity, rectangle masks (clip rectangles) and visual offsets applied.
class CanvasRenderer {
public:
    // Every enabled root canvas, from the lowest sorting order to the highest.
    static void DrawAll(GraphicsDevice& device);
    static void Draw(Canvas& canvas, GraphicsDevice& device);
    // Makes DrawAll the render system's overlay, drawn after the world each frame.
    static void Install(RenderSystem& renderSystem);
};

}  // namespace engine
