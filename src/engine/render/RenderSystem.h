#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Picture.h"

struct SDL_Rect;

namespace engine {

class Camera;
class Renderer;
class Window;

// Draws the frame: clears to the first camera's background, draws every enabled camera's world view
// (cameras by depth; renderers by sorting layer, then order), then the overlay (the UI canvases), then
// presents. In a window the picture is kept in a texture of its own, and the frame's draws are first compared
// with the last frame's (GraphicsDevice's digest): a frame that would show the same is neither drawn nor
// presented, and one that differs is drawn again only within the bounds of the draws that changed, so an idle
// screen, or one with a little moving on it, costs the renderer little. Where the window presents parts
// (Window::presentsParts) its back buffer is the kept picture and only the changed part is shown. Add it after
// the Window it draws into.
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

    // Frames of a window whose picture was left as it was, nothing in it having changed; and those whose picture
    // was drawn again only where it changed.
    int64_t unchangedFrames() const { return _unchangedFrames; }
    int64_t partlyDrawnFrames() const { return _partlyDrawnFrames; }
    // A window's unchanged picture is still drawn again after this many frames, in case the system lost it
    // without saying so.
    static constexpr int kLongestUnchanged = 60;

    // Frames in which only the world changed are drawn at most this many times a second (0 or less: every
    // frame), the change waiting for the next frame due; a change in the overlay is drawn at once, with the world
    // as it is then. A backdrop that moves a little all the time (the menu's room) costs half at 30.
    int worldFrameRate() const { return _worldFrameRate; }
    void SetWorldFrameRate(int framesPerSecond) { _worldFrameRate = framesPerSecond; }
    // Frames of a window whose change in the world was left for a later frame (SetWorldFrameRate).
    int64_t deferredFrames() const { return _deferredFrames; }

private:
    // A world frame is due this long before a whole period has passed, seconds, so that frames a little early
    // aren't put off by a whole frame.
    static constexpr double kWorldRateSlack = 0.004;

    void DrawWorld();
    void DrawOverlay();
    void DrawCamera(const Camera& camera);
    // The frame's draws as notes (_parts), the world's first (up to _overlayFrom).
    void TakeDigest();
    // The box round where the parts that changed since the last drawn frame were and are; false when none did.
    bool ChangedBox(SDL_Rect& box, bool& overlayChanged) const;

    Window& _window;
    std::function<void(GraphicsDevice&)> _overlay;
    std::vector<Renderer*> _sorted;
    std::vector<Camera*> _cameras;
    std::vector<GraphicsDevice::DrawnPart> _lastParts;
    std::vector<GraphicsDevice::DrawnPart> _parts;
    size_t _overlayFrom = 0;
    size_t _lastOverlayFrom = 0;
    int _worldFrameRate = 0;
    double _worldDrawnAt = 0;  // unscaled seconds
    int64_t _deferredFrames = 0;
    int _unchangedInRow = 0;
    int64_t _unchangedFrames = 0;
    int64_t _partlyDrawnFrames = 0;
};

}  // namespace engine
