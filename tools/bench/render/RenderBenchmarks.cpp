// Offscreen software rendering of a busy 1920×1080 frame: 300 sprites (half SVG, half PNG), a 2,000-triangle
// mesh and 20 texts. Counters show the SVG and text caches at work: unchanged frames rasterise nothing.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Window.h"

namespace {

using namespace engine;

// The root is fixed at build time, so assets are found whatever directory the benchmark is started
// from.
std::string Asset(const char* path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/assets/" + path;
}

// `engine` owns the window system and the scene, and the raw pointers only refer into it, so they
// hold for as long as the struct lives. Each benchmark builds its own instance before its timed
// loop, which keeps loading and warm-up out of the measurement.
struct BusyScene {
    Engine engine;
    Window* window;
    Scene* scene;
    std::vector<GameObject*> sprites;

    // Bits to be combined: 7 is 1 + 2 + 4, and 0 leaves just the camera, the base cost of a frame.
    enum Parts { kSprites = 1, kMesh = 2, kTexts = 4, kAll = 7 };

    explicit BusyScene(int parts = kAll) {
        // The window goes in first because the render system is constructed from a reference to
        // it.
        window = &engine.AddSystem(std::make_unique<Window>(WindowOptions{"bench", {1920, 1080}, true, false}));
        engine.AddSystem(std::make_unique<RenderSystem>(*window));
        scene = &engine.scenes().CreateScene("bench");
        scene->Run();
        GameObject& eye = scene->CreateObject("camera");
        eye.transform().SetPosition({0, 0, -10});
        eye.AddComponent<Camera>().SetFieldOfView(64);

        // Each image is loaded once and shared by the 150 sprites that show it.
        auto coin = Image::LoadFile(Asset("art/icons/coin.svg"));
        auto crate = Image::LoadFile(Asset("art/gallery/crate.png"));
        // A grid of 25 columns and 12 rows: sprite 299 lands in column 24, row 11, at (10.5,
        // 4.95).
        for (int i = 0; i < ((parts & kSprites) ? 300 : 0); ++i) {
            GameObject& object = scene->CreateObject("sprite");
            object.transform().SetPosition(
                {-10.5f + static_cast<float>(i % 25) * 0.875f, -5.5f + static_cast<float>(i / 25) * 0.95f, 0});
            auto& sprite = object.AddComponent<SpriteRenderer>();
            sprite.SetSprite(i % 2 == 0 ? coin : crate);
            sprite.SetSize({0.8f, 0.8f});
            // Sprites of one order alternate between the two images: order 0 holds 0, 7, 14 and so
            // on, which are coin, crate, coin.
            sprite.SetSortingOrder(i % 7);
            sprites.push_back(&object);
        }

        Mesh mesh;
        // The mesh is built whatever the parts are, which costs set-up time only. Its grid has 51
        // × 21 = 1,071 vertices, one more each way than the quads.
        const int columns = 50;
        const int rows = 20;  // 50 × 20 quads = 2,000 triangles
        for (int y = 0; y <= rows; ++y) {
            for (int x = 0; x <= columns; ++x) {
                float fx = static_cast<float>(x) / columns;
                float fy = static_cast<float>(y) / rows;
                mesh.vertices.push_back({-11 + 22 * fx, -6 + 3 * fy + 0.4f * std::sin(fx * 12), 0});
                mesh.colors.push_back({0.2f, 0.5f + 0.3f * fy, 0.3f, 1});
            }
        }
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                // `a` is a quad's corner in row y and `b` the one straight above it. The first
                // quad has a = 0 and b = 51, giving triangles (0, 1, 51) and (51, 1, 52), both
                // wound the same way.
                int a = y * (columns + 1) + x;
                int b = a + columns + 1;
                mesh.triangles.insert(mesh.triangles.end(), {a, a + 1, b, b, a + 1, b + 1});
            }
        }
        if (parts & kMesh) {
            GameObject& ground = scene->CreateObject("ground");
            ground.AddComponent<MeshFilter>().SetMesh(std::move(mesh));
            // Below the sprites' orders, 0 to 6, as the texts' 20 is above them.
            ground.AddComponent<MeshRenderer>().SetSortingOrder(-1);
        }

        auto font = Font::LoadFile(Asset("fonts/Inter-SemiBold.otf"));
        for (int i = 0; i < ((parts & kTexts) ? 20 : 0); ++i) {
            GameObject& label = scene->CreateObject("text");
            label.transform().SetPosition(
                {-8.0f + static_cast<float>(i % 4) * 5.3f, 5.5f - static_cast<float>(i / 4) * 0.8f, 0});
            auto& text = label.AddComponent<TextRenderer>();
            text.SetFont(font);
            text.SetFontSize(0.4f);
            // Ten labels share each string; the second one makes the font supply Cyrillic glyphs
            // too.
            text.SetText(i % 2 == 0 ? "Collect every coin!" : "Собери все монеты!");
            text.SetSortingOrder(20);
        }
        // Fills the caches, including the exact-size textures of art that stays still.
        engine.RunFrames(40);
    }
};

// The device's counts keep running, so the difference of two snapshots is divided by the number of
// timed frames. `before` must be taken after the scene is built, or the warm-up's rasterisations
// would be counted in.
void Report(benchmark::State& state, const DeviceStats& before, const DeviceStats& after) {
    double frames = static_cast<double>(state.iterations());
    state.counters["svg_rasterisations_per_frame"] =
        static_cast<double>(after.svgRasterisations - before.svgRasterisations) / frames;
    state.counters["text_rasterisations_per_frame"] =
        static_cast<double>(after.textRasterisations - before.textRasterisations) / frames;
    state.counters["draw_calls_per_frame"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
}

// The argument picks what is drawn: 1 sprites, 2 the mesh, 4 the texts, 7 all of it.
void BM_UnchangedFrame(benchmark::State& state) {
    BusyScene busy(static_cast<int>(state.range(0)));
    // A copy, not a reference: it has to keep its values while the device goes on counting.
    DeviceStats before = busy.window->device().stats();
    for (auto _ : state) {
        busy.engine.RunFrame(1.0f / 60.0f);
    }
    Report(state, before, busy.window->device().stats());
}
BENCHMARK(BM_UnchangedFrame)->Arg(7)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// Sprites moving and turning each frame: still nothing to rasterise, only more geometry to compute.
void BM_MovingSprites(benchmark::State& state) {
    BusyScene busy;
    DeviceStats before = busy.window->device().stats();
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        for (GameObject* sprite : busy.sprites) {
            // The angle grows by 90 / 60 = 1.5 a frame and is the same for all sprites.
            sprite->transform().SetLocalEulerAngles({0, 0, t * 90});
        }
        busy.engine.RunFrame(1.0f / 60.0f);
    }
    Report(state, before, busy.window->device().stats());
}
BENCHMARK(BM_MovingSprites)->Unit(benchmark::kMillisecond);

// Every sprite with its hue turning and its texture scrolling each frame: the rasteriser turns each pixel
// it draws, and each sprite is drawn in up to four parts where its texture wraps.
void BM_HueAndOffsetSprites(benchmark::State& state) {
    BusyScene busy;
    DeviceStats before = busy.window->device().stats();
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        for (GameObject* sprite : busy.sprites) {
            // The lookup is inside the timed loop, so its cost for 300 sprites is part of the
            // result.
            auto* renderer = sprite->GetComponent<SpriteRenderer>();
            // The argument is read as bits, so 3 passes both tests.
            if (state.range(0) & 1) {
                renderer->SetHue(t * 90);
            }
            if (state.range(0) & 2) {
                // The offset is never reset: x grows by 0.005 a frame and reaches 1 after 200
                // frames.
                renderer->SetTextureOffset({t * 0.3f, t * 0.1f});
            }
        }
        busy.engine.RunFrame(1.0f / 60.0f);
    }
    Report(state, before, busy.window->device().stats());
}
// The argument: 1 hue, 2 offset, 3 both.
BENCHMARK(BM_HueAndOffsetSprites)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
