#pragma once

#include <memory>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Window;

namespace engine {

// Shows a part of a window's back buffer and keeps the back buffer as it is, so that the next frame needs to draw
// only what changed into it and show only that. Where presenting is the CPU's work this saves both the drawing
// and the copying of everything else: SDL's software renderer, which draws into the window's own surface
// (SDL_UpdateWindowSurfaceRects), and a software GL under X such as Mesa's llvmpipe, whose glXCopySubBufferMESA
// copies from a back buffer that is never swapped. Nowhere else: a GPU swaps buffers whose contents are undefined
// afterwards, and there a kept picture (GraphicsDevice::KeptPicture) costs next to nothing to copy.
class PartPresenter {
public:
    // The presenter for the window's renderer; null where there is none.
    static std::unique_ptr<PartPresenter> For(SDL_Window* window, SDL_Renderer* renderer);
    virtual ~PartPresenter() = default;

    // Carries out the renderer's queued draws and shows `part` (drawable pixels, from the top left). Presenting
    // this way never waits for the display's refresh.
    virtual void Present(const SDL_Rect& part) = 0;
};

}  // namespace engine
