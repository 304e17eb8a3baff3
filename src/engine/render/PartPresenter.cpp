/*
 * Shows one rectangle of a window in one of two ways: through the window's surface for SDL's
 * software renderer, or through a GLX copy for an OpenGL renderer that itself runs on the CPU
 * under X11. PartPresenter::For chooses by the renderer's name and then by what the GL library
 * reports, and gives null when neither way fits. Both presenters flush SDL's queued draws before
 * they copy. The GLX way is compiled in where the GLX header is found.
 */
#include "engine/render/PartPresenter.h"

#include <SDL.h>

#include <cstring>
#include <string_view>

#if __has_include(<GL/glx.h>)
#include <GL/glx.h>
#define CLAMBER_HAS_GLX 1
#endif

#include "engine/core/Log.h"

namespace engine {
namespace {

class SurfacePresenter : public PartPresenter {
public:
    SurfacePresenter(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}

    void Present(const SDL_Rect& part) override {
        // SDL batches draw calls, so without the flush the copy could show the surface before the
        // queued draws have reached it.
        SDL_RenderFlush(_renderer);
        SDL_UpdateWindowSurfaceRects(_window, &part, 1);
    }

private:
    // Neither pointer is owned: the window and the renderer must outlive the presenter.
    SDL_Window* _window;
    SDL_Renderer* _renderer;
};

#ifdef CLAMBER_HAS_GLX
// Whether the GL draws in software: then its swap is a copy by the CPU that never waits for a refresh either.
bool SoftwareGl() {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (name == nullptr) {
        return false;
    }
    // Searched for as a part of the string, since drivers add details after the name, as in
    // "llvmpipe (LLVM ..., 256 bits)".
    const std::string_view renderer(reinterpret_cast<const char*>(name));
    for (std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
        if (renderer.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// GLX's functions as the GL library offers them, so that the game links no GL library of its own.
struct GlxFunctions {
    Display* (*currentDisplay)() = nullptr;
    GLXDrawable (*currentDrawable)() = nullptr;
    const char* (*queryExtensions)(Display*, int) = nullptr;
    void (*copySubBuffer)(Display*, GLXDrawable, int, int, int, int) = nullptr;

    // True when all four functions were found; after false, none of the pointers may be called
    // without a check of its own.
    bool Load() {
        Resolve(currentDisplay, "glXGetCurrentDisplay");
        Resolve(currentDrawable, "glXGetCurrentDrawable");
        Resolve(queryExtensions, "glXQueryExtensionsString");
        Resolve(copySubBuffer, "glXCopySubBufferMESA");
        return currentDisplay != nullptr && currentDrawable != nullptr && queryExtensions != nullptr &&
               copySubBuffer != nullptr;
    }

    template <class F>
    static void Resolve(F& function, const char* name) {
        function = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    }
};

class GlxPresenter : public PartPresenter {
public:
    GlxPresenter(SDL_Window* window, SDL_Renderer* renderer, GlxFunctions glx)
        : _window(window), _renderer(renderer), _glx(glx) {}

    void Present(const SDL_Rect& part) override {
        SDL_RenderFlush(_renderer);
        int height = 0;
        // Asked at each present, as a resize moves the bottom edge the rows are counted from. With
        // a height of 600, a part at y 100 that is 50 high starts at row 600 - 100 - 50 = 450.
        SDL_GL_GetDrawableSize(_window, nullptr, &height);
        // GL counts rows from the bottom. The copy carries out GL's queued work first.
        _glx.copySubBuffer(_glx.currentDisplay(), _glx.currentDrawable(), part.x, height - part.y - part.h, part.w,
                           part.h);
    }

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    GlxFunctions _glx;
};

// The tests run from left to right and stop at the first that fails, so the GL string is asked for
// only once the renderer is known to be OpenGL on X11.
std::unique_ptr<PartPresenter> GlxPresenterFor(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0 || SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::strcmp(info.name, "opengl") != 0 || !SoftwareGl()) {
        return nullptr;
    }
    // A GL library hands out a stub for any name: only the extension's listing says that the copy works.
    GlxFunctions glx;
    // A failed Load or a missing current display leaves `extensions` null, so no unresolved
    // pointer is called and the test below ends both cases.
    Display* display = glx.Load() ? glx.currentDisplay() : nullptr;
    const char* extensions = display != nullptr ? glx.queryExtensions(display, DefaultScreen(display)) : nullptr;
    if (extensions == nullptr || std::strstr(extensions, "GLX_MESA_copy_sub_buffer") == nullptr) {
        return nullptr;
    }
    return std::make_unique<GlxPresenter>(window, renderer, glx);
}
#endif

}  // namespace

std::unique_ptr<PartPresenter> PartPresenter::For(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (window == nullptr || renderer == nullptr || SDL_GetRendererInfo(renderer, &info) != 0) {
        return nullptr;
    }
    // This renderer needs no extension test: its draws land in the window surface that
    // SurfacePresenter updates.
    if (std::strcmp(info.name, "software") == 0) {
        return std::make_unique<SurfacePresenter>(window, renderer);
    }
#ifdef CLAMBER_HAS_GLX
    if (auto presenter = GlxPresenterFor(window, renderer)) {
        Log::Info("Presenting changed parts of the picture only ({} in software)", info.name);
        return presenter;
    }
#endif
    return nullptr;
}

}  // namespace engine
