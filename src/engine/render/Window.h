#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/GamepadStick.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
union SDL_Event;

namespace engine {

class GraphicsDevice;
class Input;
class PartPresenter;

struct WindowOptions {
    std::string title = "Clamber";
    glm::ivec2 size{1280, 720};
    // Draw into memory with the software renderer: no display needed (tests, screenshots, benchmarks).
    bool offscreen = false;
    bool vsync = true;
};

// The platform's window, or an offscreen picture of the same size, with the renderer that draws into it.
// Each frame it turns SDL's events into the engine's input: mouse and touch as pointers (in drawable pixels),
// keys, resizes, quit; F11 switches fullscreen.
class Window : public EngineSystem {
public:
    // Throws GameError when neither an accelerated nor a software renderer can be made.
    explicit Window(WindowOptions options = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void OnPlatformEvents() override;

    GraphicsDevice& device() { return *_device; }
    bool offscreen() const { return _options.offscreen; }
    // Whether presenting waits for the display's refresh: asked for (options, SetVSync) and offered by the renderer,
    // and the window doesn't present parts (they are shown at once).
    bool vsync() const { return _vsync && _partPresenter == nullptr; }
    bool vsyncRequested() const { return _vsyncRequested; }
    // Switches vsync where the renderer can; an offscreen window never has it.
    void SetVSync(bool value);
    // The drawable size in pixels.
    glm::ivec2 size() const;
    // The offscreen picture (null for a real window).
    SDL_Surface* surface() const { return _surface; }
    SDL_Window* sdlWindow() const { return _window; }
    void SetFullscreen(bool value);
    bool fullscreen() const { return _fullscreen; }
    // Which renderer SDL gave us ("software", "opengl", …).
    std::string rendererName() const;

    // Applies one SDL event to `input` (and the window: resize, fullscreen key, quit).
    void HandleEvent(const SDL_Event& event, Input& input);

    // Whether the system may have spoilt or lost the picture since the last call (the window was shown, uncovered,
    // resized, …): then it must be drawn again even if nothing in it changed. True at first.
    bool TakeRedrawRequest();
    // Whether Present can show a part of the picture and keep the back buffer as it was drawn (PartPresenter): a
    // software renderer's window, or a software GL's under X.
    bool presentsParts() const { return _partPresenter != nullptr; }
    // Shows what was drawn: only `part` of it (drawable pixels) where the window presents parts, else all of it
    // (null: all of it anyway).
    void Present(const SDL_Rect* part = nullptr);
    // Pixels shown by Present so far.
    int64_t presentedPixels() const { return _presentedPixels; }
    // Replaces the way parts are presented (null: the window presents only whole pictures).
    void SetPartPresenter(std::unique_ptr<PartPresenter> presenter);

    // Whether the last frame was presented (RenderSystem leaves an unchanged picture as it is); vsync paces only
    // frames that are.
    bool presentedLastFrame() const { return _presentedLastFrame; }
    void SetPresentedLastFrame(bool value) { _presentedLastFrame = value; }

private:
    glm::vec2 ToPixels(float x, float y) const;
    int32_t FingerSlot(int64_t finger, bool claim);

    WindowOptions _options;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    std::unique_ptr<GraphicsDevice> _device;
    std::unique_ptr<PartPresenter> _partPresenter;
    int64_t _presentedPixels = 0;
    bool _vsync = false;
    bool _vsyncRequested = false;
    bool _fullscreen = false;
    bool _redrawRequested = true;
    bool _presentedLastFrame = true;
    bool _videoStarted = false;
    bool _gamepadsStarted = false;
    // Fingers by SDL id; a slot's index is the pointer id (0 for the first finger down).
    std::array<int64_t, 10> _fingers{};
    std::array<bool, 10> _fingerUsed{};
    GamepadStick _stick;
};

// Runs frames on real time until the engine is asked to quit, paced by the engine's FrameRate (at most 60 a
// second unless it says otherwise): before each frame it switches the window's vsync as FrameRate asks, and
// waits for the frame's planned start (FramePacer), so the cap holds even where vsync is on but doesn't wait (a
// virtual display). With `virtualClock` every frame advances 1/60 s as a headless frame does, whatever it took: a slow
// frame slows the game instead of catching up, and a headless replay of the frames' input repeats the run step for step
// (recordings).
void RunWindowLoop(class Engine& engine, Window& window, bool virtualClock = false);

}  // namespace engine
