#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), size.x, size.y, 32,
                                                              size.x * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        throw GameError("Can't save an empty picture to " + path);
    }
    int result = IMG_SavePNG(surface, path.c_str());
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
    GraphicsDevice& device = _window.device();
    _cameras = Camera::allCameras();
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    device.Clear(_cameras.empty() ? kNoCameraColor : _cameras.front()->backgroundColor());
    for (const Camera* camera : _cameras) {
        DrawCamera(*camera);
    }
    if (_overlay) {
        try {
            _overlay(device);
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
        try {
            renderer->Render(context);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", renderer->gameObject().name(), error.what());
        }
    }
}

void RenderSystem::OnRender() {
    GraphicsDevice& device = _window.device();
    if (_window.offscreen()) {
        DrawFrame();
        SDL_RenderPresent(device.renderer());
        return;
    }
    // Drawing twice in our own code costs little next to the renderer's filling of pixels, which the parts of
    // the picture that didn't change are spared.
    device.BeginDigest();
    DrawFrame();
    _parts = device.EndDigest();
    const glm::ivec2 size = device.outputSize();
    bool fresh = false;
    SDL_Texture* picture = device.KeptPicture(size, fresh);
    bool whole = _window.TakeRedrawRequest() || _unchangedInRow >= kLongestUnchanged ||
                 _parts.size() != _lastParts.size() || fresh;
    SDL_Rect changed{0, 0, 0, 0};
    if (!whole) {
        glm::ivec2 low(size);
        glm::ivec2 high(0);
        for (size_t i = 0; i < _parts.size(); ++i) {
            if (_parts[i] == _lastParts[i]) {
                continue;
            }
            // Where it was and where it is now.
            for (const GraphicsDevice::DrawnPart* part : {&_parts[i], &_lastParts[i]}) {
                low = glm::min(low, glm::ivec2(part->x0, part->y0));
                high = glm::max(high, glm::ivec2(part->x1, part->y1));
            }
        }
        if (!(low.x < high.x && low.y < high.y)) {
            ++_unchangedInRow;
            ++_unchangedFrames;
            _window.SetPresentedLastFrame(false);
            return;
        }
        changed = {low.x, low.y, high.x - low.x, high.y - low.y};
        ++_partlyDrawnFrames;
    }
    _lastParts.swap(_parts);
    _unchangedInRow = 0;
    if (picture == nullptr) {
        DrawFrame();
        SDL_RenderPresent(device.renderer());
        _window.SetPresentedLastFrame(true);
        return;
    }
    SDL_SetRenderTarget(device.renderer(), picture);
    device.SetFrameClip(whole ? nullptr : &changed);
    DrawFrame();
    device.SetFrameClip(nullptr);
    SDL_SetRenderTarget(device.renderer(), nullptr);
    SDL_RenderCopy(device.renderer(), picture, nullptr, nullptr);
    SDL_RenderPresent(device.renderer());
    _window.SetPresentedLastFrame(true);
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
