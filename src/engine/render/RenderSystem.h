#pragma once

#include <cstdint>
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
// presents. In a window, a frame that would show just what the last one showed is neither drawn nor presented
// (the digest of its draws is compared first), so an idle screen costs next to nothing. Add it after the Window
// it draws into.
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

    // Frames of a window whose picture was left as it was, nothing in it having changed.
    int64_t unchangedFrames() const { return _unchangedFrames; }
    // A window's unchanged picture is still drawn again after this many frames, in case the system lost it
    // without saying so.
    static constexpr int kLongestUnchanged = 60;

private:
    void DrawCamera(const Camera& camera);

    Window& _window;
    std::function<void(GraphicsDevice&)> _overlay;
    std::vector<Renderer*> _sorted;
    std::vector<Camera*> _cameras;
    uint64_t _lastDigest = 0;
    int _unchangedInRow = 0;
    int64_t _unchangedFrames = 0;
};

}  // namespace engine
