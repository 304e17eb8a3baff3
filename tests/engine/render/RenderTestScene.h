/*
 * Sets up a whole engine with an offscreen window, a render system and one running scene, so that
 * a test can place objects, run frames and read the drawn pixels back. Frame() advances the engine
 * by a sixtieth of a second and hands back the capture as a Picture, which Rgb() and LitInRow()
 * then read. The engine takes the systems in and creates the scene, while the pointers kept beside
 * it only refer to them.
 */
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace engine::testing {

// A 200×100 offscreen frame whose camera shows 10 pixels a world unit, centred on the origin, over black.
class RenderTestScene {
public:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    RenderTestScene() {
        // The window comes first because the render system is built on a reference to it.
        _window = &_engine.AddSystem(std::make_unique<Window>(WindowOptions{"test", {kWidth, kHeight}, true, false}));
        _render = &_engine.AddSystem(std::make_unique<RenderSystem>(*_window));
        _scene = &_engine.scenes().CreateScene("render");
        _scene->Run();
        GameObject& eye = _scene->CreateObject("camera");
        // The distance sets the scale: from 20 units away a unit would cover 5 pixels, and the
        // pixel positions the tests count on would be wrong.
        eye.transform().SetPosition({0, 0, -10});
        camera = &eye.AddComponent<Camera>();
        // tan(fov / 2) = 0.5: half the view is 5 units, over 50 pixels.
        camera->SetFieldOfView(53.130102f);
        camera->SetBackgroundColor(Color::Black());
    }

    static std::shared_ptr<Image> Solid(uint32_t argb, int width = 8, int height = 8) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(surface, nullptr, argb);
        return Image::FromSurface(surface);
    }
    // Left half `left`, right half `right`.
    static std::shared_ptr<Image> Halves(uint32_t left, uint32_t right) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Rect half{0, 0, 4, 8};
        SDL_FillRect(surface, &half, left);
        // Only x moves on: the first fill took columns 0 to 3, this one takes 4 to 7.
        half.x = 4;
        SDL_FillRect(surface, &half, right);
        return Image::FromSurface(surface);
    }

    GameObject& Object(const char* name, glm::vec3 position = glm::vec3(0.0f)) {
        GameObject& object = _scene->CreateObject(name);
        object.transform().SetPosition(position);
        return object;
    }

    Picture Frame() {
        // The frame must run before the capture, or changes made since the last one would not
        // show.
        _engine.RunFrame(1.0f / 60.0f);
        return _render->Capture();
    }
    // 0xRRGGBB of a pixel.
    static uint32_t Rgb(const Picture& picture, int x, int y) { return picture.At(x, y) & 0xFFFFFFu; }
    // Pixels of row `y` that are not black.
    static int LitInRow(const Picture& picture, int y) {
        int lit = 0;
        for (int x = 0; x < picture.size.x; ++x) {
            lit += Rgb(picture, x, y) != 0 ? 1 : 0;
        }
        return lit;
    }

    Engine& engine() { return _engine; }
    GraphicsDevice& device() { return _window->device(); }
    RenderSystem& render() { return *_render; }
    Scene& scene() { return *_scene; }
    Camera* camera = nullptr;

private:
    Engine _engine;
    Window* _window = nullptr;
    RenderSystem* _render = nullptr;
    Scene* _scene = nullptr;
};

}  // namespace engine::testing
