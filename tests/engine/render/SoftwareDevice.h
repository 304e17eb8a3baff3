#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/GraphicsDevice.h"

namespace engine::testing {

// A GraphicsDevice on SDL's software renderer over a memory surface, black to start with. `direct`: drawing
// straight into the surface where it can, as offscreen windows do; otherwise everything goes through SDL, as
// in a window without a GPU.
class SoftwareDevice {
public:
    SoftwareDevice(int width, int height, bool direct) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(_surface, nullptr, 0xFF000000u);
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        _device = std::make_unique<GraphicsDevice>(_renderer, direct ? _surface : nullptr);
    }
    ~SoftwareDevice() {
        _device.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }
    SoftwareDevice(const SoftwareDevice&) = delete;
    SoftwareDevice& operator=(const SoftwareDevice&) = delete;

    GraphicsDevice& device() { return *_device; }
    // The surface drawn on, flushed: to lay a background under the draws or compare two devices' pixels.
    SDL_Surface& surface() {
        SDL_RenderFlush(_renderer);
        return *_surface;
    }
    // 0xRRGGBB of a pixel, with everything drawn so far on the surface.
    uint32_t Rgb(int x, int y) {
        SDL_RenderFlush(_renderer);
        return static_cast<const uint32_t*>(_surface->pixels)[y * (_surface->pitch / 4) + x] & 0xFFFFFFu;
    }

private:
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<GraphicsDevice> _device;
};

}  // namespace engine::testing
