/*
 * Draws the cameras' views and the overlay, and decides for each window frame whether to skip it,
 * put it off, redraw a box or redraw everything. OnRender first runs the drawing code as a digest
 * that lists its draws, compares that list with the one from the last frame drawn, and runs the
 * code again for real if needed. The stored list is replaced only when a frame is drawn, so
 * changes from frames put off add up. Offscreen frames are drawn without comparing.
 */
#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

const Color kNoCameraColor{0.12f, 0.12f, 0.16f, 1.0f};

}  // namespace

void Picture::SavePng(const std::string& path) const {
    // The surface borrows the pixels instead of copying them, hence the const_cast; a row is four
    // bytes times the width.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), size.x, size.y, 32,
                                                              size.x * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw GameError("Can't save an empty picture to " + path);
    }
    int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is tested, so that the throw below doesn't leak the surface.
    SDL_FreeSurface(surface);
    if (result != 0) {
        throw GameError("Can't write the screenshot " + path + ": " + IMG_GetError());
    }
}

RenderSystem::RenderSystem(Window& window) : _window(window) {}

GraphicsDevice& RenderSystem::device() {
    return _window.device();
}

void RenderSystem::DrawFrame() {
    DrawWorld();
    DrawOverlay();
}

void RenderSystem::DrawWorld() {
    GraphicsDevice& device = _window.device();
    _cameras = Camera::allCameras();
    // Stable, so cameras of equal depth keep their order from allCameras and don't swap from frame
    // to frame.
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    // Cleared once, with the background of the camera of least depth; the other cameras draw over
    // its view.
    device.Clear(_cameras.empty() ? kNoCameraColor : _cameras.front()->backgroundColor());
    for (const Camera* camera : _cameras) {
        DrawCamera(*camera);
    }
}

void RenderSystem::DrawOverlay() {
    if (_overlay) {
        try {
            _overlay(_window.device());
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
}

void RenderSystem::DrawCamera(const Camera& camera) {
    GraphicsDevice& device = _window.device();
    glm::ivec2 screen = device.outputSize();
    glm::vec3 eye = camera.transform().position();
    RenderContext context{device, camera, screen, {eye.x, eye.y}, camera.PixelsPerUnit(screen)};
    _sorted.clear();
    for (Renderer* renderer : Renderer::allRenderers()) {
        if (camera.Sees(renderer->gameObject().layer())) {
            _sorted.push_back(renderer);
        }
    }
    // Layer first, then order, then the enable sequence, which settles ties because std::sort
    // promises no order among equals.
    std::sort(_sorted.begin(), _sorted.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayerIndex() != b->sortingLayerIndex()) {
            return a->sortingLayerIndex() < b->sortingLayerIndex();
        }
        if (a->sortingOrder() != b->sortingOrder()) {
            return a->sortingOrder() < b->sortingOrder();
        }
        return a->enableSequence() < b->enableSequence();
    });
    for (Renderer* renderer : _sorted) {
        // Caught for each renderer, so one that throws is logged by its object's name and the
        // others are still drawn.
        try {
            renderer->Render(context);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", renderer->gameObject().name(), error.what());
        }
    }
}

void RenderSystem::OnRender() {
    if (_window.offscreen()) {
        DrawFrame();
        _window.Present();
        return;
    }
    GraphicsDevice& device = _window.device();
    const glm::ivec2 size = device.outputSize();
    bool fresh = false;
    // Where the window presents parts its back buffer is the kept picture.
    SDL_Texture* picture = device.KeptPicture(_window.presentsParts() ? glm::ivec2(0) : size, fresh);
    TakeDigest();
    // Parts are compared index by index, so a different count, or a different split between world
    // and overlay, calls for a whole redraw. TakeRedrawRequest stands first so that it is called
    // whatever the other conditions say.
    const bool whole = _window.TakeRedrawRequest() || _unchangedInRow >= kLongestUnchanged ||
                       _parts.size() != _lastParts.size() || _overlayFrom != _lastOverlayFrom ||
                       (fresh && picture != nullptr);
    SDL_Rect changed{0, 0, size.x, size.y};
    if (!whole) {
        bool overlayChanged = false;
        if (!ChangedBox(changed, overlayChanged)) {
            ++_unchangedInRow;
            ++_unchangedFrames;
            _window.SetPresentedLastFrame(false);
            return;
        }
        // The last drawn parts stay the ones compared with, so the frame that draws it covers where they were.
        const double now = Time::unscaledTime();
        // At a rate of 30 the wait is 1/30 - 0.004, about 0.029 s: on a 60 Hz display the frame
        // 0.017 s after the last drawing is put off and the one at 0.033 s is drawn.
        if (!overlayChanged && _worldFrameRate > 0 && now - _worldDrawnAt < 1.0 / _worldFrameRate - kWorldRateSlack) {
            ++_deferredFrames;
            _window.SetPresentedLastFrame(false);
            return;
        }
        ++_partlyDrawnFrames;
    }
    // Reached only by frames that will be drawn. The swap also leaves the old list's storage in
    // _parts, which the next digest overwrites.
    _lastParts.swap(_parts);
    _lastOverlayFrom = _overlayFrom;
    _unchangedInRow = 0;
    _worldDrawnAt = Time::unscaledTime();
    if (_window.presentsParts() || picture == nullptr) {
        // Clipping to the change works only where the back buffer still holds the last picture; a
        // window with neither part presenting nor a kept picture is drawn in full.
        device.SetFrameClip(whole || !_window.presentsParts() ? nullptr : &changed);
        DrawFrame();
        device.SetFrameClip(nullptr);
        _window.Present(&changed);
    } else {
        SDL_SetRenderTarget(device.renderer(), picture);
        device.SetFrameClip(whole ? nullptr : &changed);
        DrawFrame();
        device.SetFrameClip(nullptr);
        // The target must go back to the window before the copy, or the picture would be drawn
        // onto itself. The copy then covers the whole window, since the back buffer's old contents
        // can't be relied on.
        SDL_SetRenderTarget(device.renderer(), nullptr);
        SDL_RenderCopy(device.renderer(), picture, nullptr, nullptr);
        _window.Present();
    }
    _window.SetPresentedLastFrame(true);
}

// A frame that gets drawn runs the renderers and the overlay a second time after this, so both
// runs must issue the same draws or the notes won't match the picture.
void RenderSystem::TakeDigest() {
    // Drawing twice in our own code costs little next to the renderer's filling of pixels, which the parts of
    // the picture that didn't change are spared.
    GraphicsDevice& device = _window.device();
    device.BeginDigest();
    DrawWorld();
    _parts = device.EndDigest();
    // The world's count marks where the overlay starts: with 40 world parts, index 40 and above
    // belong to the overlay.
    _overlayFrom = _parts.size();
    device.BeginDigest();
    DrawOverlay();
    const std::vector<GraphicsDevice::DrawnPart>& overlay = device.EndDigest();
    _parts.insert(_parts.end(), overlay.begin(), overlay.end());
}

// Needs _parts and _lastParts to be equally long, which OnRender makes sure of by redrawing in
// full when they aren't. `overlayChanged` is only ever raised here, so the caller must start it at
// false.
bool RenderSystem::ChangedBox(SDL_Rect& box, bool& overlayChanged) const {
    // Starts inside out, with low at the far corner and high at 0, so the first changed part sets
    // both ends. If nothing changed, or what changed covers no pixels, low stays at or beyond high
    // and the test below returns false.
    glm::ivec2 low(_window.device().outputSize());
    glm::ivec2 high(0);
    for (size_t i = 0; i < _parts.size(); ++i) {
        if (_parts[i] == _lastParts[i]) {
            continue;
        }
        overlayChanged = overlayChanged || i >= _overlayFrom;
        // Where it was and where it is now.
        for (const GraphicsDevice::DrawnPart* part : {&_parts[i], &_lastParts[i]}) {
            low = glm::min(low, glm::ivec2(part->x0, part->y0));
            high = glm::max(high, glm::ivec2(part->x1, part->y1));
        }
    }
    if (!(low.x < high.x && low.y < high.y)) {
        return false;
    }
    box = {low.x, low.y, high.x - low.x, high.y - low.y};
    return true;
}

void RenderSystem::OnEndOfFrame() {
    _window.device().EndFrame();
}

Picture RenderSystem::Capture() {
    GraphicsDevice& device = _window.device();
    if (!_window.offscreen()) {
        // A window's back buffer holds nothing defined after a present: draw the frame again to read it.
        DrawFrame();
    }
    Picture picture;
    picture.size = device.outputSize();
    picture.pixels.resize(static_cast<size_t>(picture.size.x) * static_cast<size_t>(picture.size.y));
    // Read in the same ARGB8888 layout that Picture holds and SavePng writes, with rows packed
    // without padding.
    if (SDL_RenderReadPixels(device.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels.data(),
                             picture.size.x * 4) != 0) {
        throw GameError(std::string("Can't read the frame: ") + SDL_GetError());
    }
    return picture;
}

void RenderSystem::SaveScreenshot(const std::string& path) {
    Capture().SavePng(path);
}

}  // namespace engine
