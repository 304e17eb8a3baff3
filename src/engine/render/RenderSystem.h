#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/Picture.h"

namespace engine {

class Camera;
class GraphicsDevice;
class Renderer;
class Window;

// Draws the frame: clears to the first camera's background, draws every enabled camera's world view
// (cameras by depth; renderers by sorting layer, then order), then the overlay (the UI canvases), then
// presents. Add it after the Window it draws into.
class RenderSystem : public EngineSystem {
public:
    explicit RenderSystem(Window& window);

    void OnRender() override;
    void OnEndOfFrame() override;

    // Draws the current state of the scenes without presenting (OnRender does this, then presents).
    void DrawFrame();
    // Runs after the world, in screen pixels; the UI toolkit draws its canvases here.
    void SetOverlay(std::function<void(GraphicsDevice&)> overlay) { _overlay = std::move(overlay); }

    // What the frame shows: the last drawn frame offscreen, a fresh drawing of the scenes in a window.
    Picture Capture();
    // Capture() as a PNG. Throws GameError when it can't be written.
    void SaveScreenshot(const std::string& path);

    Window& window() { return _window; }
    GraphicsDevice& device();

private:
    void DrawCamera(const Camera& camera);

    Window& _window;
    std::function<void(GraphicsDevice&)> _overlay;
    std::vector<Renderer*> _sorted;
    std::vector<Camera*> _cameras;
};

}  // namespace engine
