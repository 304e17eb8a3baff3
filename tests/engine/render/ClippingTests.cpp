/*
 * Draws things up to millions of units in size or distance and checks that only their visible part
 * lands on a 200×100 target, in the right place and colour. The scene tests render a whole frame
 * and probe single pixels, one test hands quads straight to a device on a plain SDL renderer, and
 * the last two call the clipping functions directly and check the geometry they return. Sizes that
 * are infinite or not a number run through most of the tests and must draw nothing.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "RenderTestScene.h"
#include "engine/render/Clipping.h"
#include "engine/render/Font.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using testing::RenderTestScene;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Probe colours are 0xRRGGBB, while the image colours given to Solid and Halves carry an alpha
// byte in front: 0xFFFF0000 is read back as 0xFF0000.
constexpr uint32_t kRed = 0xFF0000u;
constexpr uint32_t kBlue = 0x0000FFu;

// A pixel of the 200×100 test frame and the colour it must have.
struct Probe {
    int x, y;
    uint32_t rgb;
};

void ExpectProbes(const Picture& frame, const std::vector<Probe>& probes, const std::string& what) {
    for (const Probe& probe : probes) {
        EXPECT_EQ(RenderTestScene::Rgb(frame, probe.x, probe.y), probe.rgb)
            << what << " at (" << probe.x << ", " << probe.y << ")";
    }
}

// The frame shows 20 × 10 world units; these sprites are 100,000 times that.
TEST(ClippingTest, ASpriteFarLargerThanTheFrameDrawsJustItsVisiblePartInPlace) {
    const glm::vec2 huge{2e6f, 1e6f};
    struct Case {
        const char* name;
        glm::vec2 size;
        glm::vec2 pivot;
        glm::vec3 position;
        glm::vec3 scale;
        float turn;  // degrees about z
        std::vector<Probe> probes;
        bool halves = false;  // the left half of the image red, the right half blue; else all red
    };
    // The frame has 10 pixels to a unit, with the world origin at pixel (100, 50) and y pointing
    // up. The half-red sprite is 2e6 wide and centred at 5e5, so it runs from -5e5 to 1.5e6 and
    // the frame lies in its left half; mirroring puts the blue half there. Turned by 30°, the
    // sprite covers the points where x·cos 30° + y·sin 30° is at least 0: pixel (100, 10) is (0,
    // 4) in the world and gives 2, so it is red, while (100, 90) gives -2 and stays black.
    const Case cases[] = {
        {"covering the frame", huge, {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 0, {{0, 0, kRed}, {199, 99, kRed}}},
        {"its red half", huge, {0.5f, 0.5f}, {5e5f, 0, 0}, {1, 1, 1}, 0, {{0, 0, kRed}, {199, 99, kRed}}, true},
        {"mirrored: its blue half",
         huge,
         {0.5f, 0.5f},
         {5e5f, 0, 0},
         {-1, 1, 1},
         0,
         {{0, 0, kBlue}, {199, 99, kBlue}},
         true},
        {"its left edge on the centre line",
         huge,
         {0, 0.5f},
         {0, 0, 0},
         {1, 1, 1},
         0,
         {{99, 50, 0}, {100, 50, kRed}, {199, 0, kRed}, {0, 99, 0}}},
        {"turned a quarter: its left edge across the middle",
         huge,
         {0, 0.5f},
         {0, 0, 0},
         {1, 1, 1},
         90,
         {{100, 49, kRed}, {100, 50, 0}, {0, 0, kRed}, {199, 99, 0}}},
        {"turned 30°",
         huge,
         {0, 0.5f},
         {0, 0, 0},
         {1, 1, 1},
         30,
         {{150, 50, kRed}, {100, 10, kRed}, {50, 50, 0}, {100, 90, 0}}},
        {"far off the frame", huge, {0.5f, 0.5f}, {1e9f, 0, 0}, {1, 1, 1}, 0, {{100, 50, 0}, {199, 99, 0}}},
        {"small and far off", {2, 2}, {0.5f, 0.5f}, {1e7f, 0, 0}, {1, 1, 1}, 0, {{100, 50, 0}}},
        {"not a number wide", {kNaN, 2}, {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 0, {{100, 50, 0}}},
        {"infinitely large", {kInfinity, kInfinity}, {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 0, {{100, 50, 0}}},
        {"infinitely large and turned", {kInfinity, 2}, {0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 30, {{100, 50, 0}}},
    };
    for (const Case& c : cases) {
        // Each case gets a scene of its own, so no sprite of an earlier case can colour the
        // probes.
        RenderTestScene world;
        GameObject& object = world.Object("huge", c.position);
        object.transform().SetLocalScale(c.scale);
        object.transform().SetEulerAngles({0, 0, c.turn});
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(c.halves ? RenderTestScene::Halves(0xFFFF0000u, 0xFF0000FFu)
                                  : RenderTestScene::Solid(0xFFFF0000u));
        sprite.SetSize(c.size);
        sprite.SetPivot(c.pivot);
        ExpectProbes(world.Frame(), c.probes, c.name);
    }
}

TEST(ClippingTest, MeshesParticlesAndTextFarLargerThanTheFrameDrawTheirVisiblePart) {
    struct Case {
        const char* name;
        void (*build)(RenderTestScene&);
        std::vector<Probe> probes;
    };
    // Two triangles that share a diagonal, with one colour at all four corners, so each probe must
    // show the same colour wherever the cut falls.
    auto square = [](float half, Color color) {
        Mesh mesh;
        mesh.vertices = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
        mesh.colors.assign(4, color);
        mesh.triangles = {0, 1, 2, 0, 2, 3};
        return mesh;
    };
    // Static because the build functions are plain function pointers: their lambdas can't capture
    // anything, but they may name static locals.
    static Mesh opaque = square(1e6f, {0, 1, 0, 1});
    static Mesh seeThrough = square(1e6f, {1, 1, 1, 0.5f});
    const Case cases[] = {
        {"an opaque mesh",
         [](RenderTestScene& world) {
             GameObject& object = world.Object("mesh");
             object.AddComponent<MeshFilter>().SetMesh(opaque);
             object.AddComponent<MeshRenderer>();
         },
         {{0, 0, 0x00FF00u}, {199, 99, 0x00FF00u}, {100, 50, 0x00FF00u}}},
        {"a see-through mesh",
         [](RenderTestScene& world) {
             GameObject& object = world.Object("mesh");
             object.AddComponent<MeshFilter>().SetMesh(seeThrough);
             object.AddComponent<MeshRenderer>();
         },
         {{0, 0, 0x808080u}, {199, 99, 0x808080u}, {100, 50, 0x808080u}}},
        {"a particle",
         [](RenderTestScene& world) {
             auto& particles = world.Object("particles").AddComponent<ParticleSystem>();
             // With no speed and no steady emission, the burst alone supplies the particle and it
             // stays where it started. Equal start and end colours keep its age from changing the
             // probed white.
             particles.settings().speed = {0, 0};
             particles.settings().size = {1e6f, 1e6f};
             particles.settings().rateOverTime = 0;
             particles.settings().bursts = {{0, 1}};
             particles.settings().startColor = particles.settings().endColor = Color::White();
             particles.Play();
         },
         {{0, 0, 0xFFFFFFu}, {199, 99, 0xFFFFFFu}}},
        {"a text's icon",
         [](RenderTestScene& world) {
             // The tag in the text refers to icon 0, the only one set here. The icon scales with
             // the font size, so a size of 1e5 makes it cover the frame.
             world.device().SetDefaultIcons({RenderTestScene::Solid(0xFFFFFFFFu)});
             auto& text = world.Object("text").AddComponent<TextRenderer>();
             text.SetFont(Font::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/fonts/Inter-SemiBold.otf"));
             text.SetText("<sprite=0>");
             text.SetFontSize(1e5f);
         },
         {{0, 0, 0xFFFFFFu}, {199, 99, 0xFFFFFFu}}},
    };
    for (const Case& c : cases) {
        RenderTestScene world;
        c.build(world);
        Picture frame = world.Frame();
        for (const Probe& probe : c.probes) {
            uint32_t rgb = RenderTestScene::Rgb(frame, probe.x, probe.y);
            // Channels are compared one by one, blue, green, then red, because blending may round
            // either way: white at alpha 0.5 over black is 127.5, and the probe says 0x80, which
            // is 128.
            for (int shift : {0, 8, 16}) {
                EXPECT_NEAR(static_cast<int>((rgb >> shift) & 0xFF), static_cast<int>((probe.rgb >> shift) & 0xFF), 2)
                    << c.name << " at (" << probe.x << ", " << probe.y << "): " << std::hex << rgb;
            }
        }
    }
}

TEST(ClippingTest, ATrailFarLongerThanTheFrameCrossesIt) {
    RenderTestScene world;
    GameObject& comet = world.Object("comet", {-1e7f, 0, 0});
    comet.AddComponent<TrailRenderer>();
    // The first frame lets the trail start at the far left. Without it the comet would only ever
    // be drawn at its second position and no ribbon would span the frame.
    world.Frame();
    comet.transform().SetPosition({1e7f, 0, 0});
    Picture frame = world.Frame();
    for (int x : {0, 100, 199}) {
        EXPECT_NE(RenderTestScene::Rgb(frame, x, 50), 0u) << "the ribbon at x " << x;
        // Row 30 is 20 pixels above the middle row, or 2 world units, so the ribbon must keep its
        // ordinary width however long it is.
        EXPECT_EQ(RenderTestScene::Rgb(frame, x, 30), 0u) << "above the ribbon at x " << x;
    }
}

TEST(ClippingTest, TextFarOffTheFrameIsNeverRenderedAndHugeTextMeasuresToScale) {
    RenderTestScene world;
    TextBlock block;
    block.text = "Far away";
    block.font = Font::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/fonts/Inter-SemiBold.otf");
    block.size = 24;
    // One rectangle lies far to the right and the other far above. The same block drawn at the
    // origin afterwards raises the count to 1, which shows that the earlier zero came from the
    // position and not from a block that can't be drawn.
    world.device().DrawText(block, {1e6f, 0, 100, 40});
    world.device().DrawText(block, {0, -1e6f, 100, 40});
    EXPECT_EQ(world.device().stats().textRasterisations, 0);
    world.device().DrawText(block, {0, 0, 100, 40});
    EXPECT_EQ(world.device().stats().textRasterisations, 1) << "once it shows";

    // Beyond the largest size text is rendered at, it is laid out smaller and scaled up.
    block.size = GraphicsDevice::kLargestTextPixels;
    glm::vec2 largest = world.device().MeasureText(block, {0, 0, 0, 0});
    // Layout at the largest size scaled by 40 should match the measured size closely; the
    // tolerance of 0.5 on a ratio of 40 allows an error of 1.25 percent.
    block.size *= 40;
    glm::vec2 huge = world.device().MeasureText(block, {0, 0, 0, 0});
    EXPECT_NEAR(huge.x / largest.x, 40, 0.5f);
    EXPECT_NEAR(huge.y / largest.y, 40, 0.5f);
    for (float broken : {kNaN, kInfinity}) {
        block.size = broken;
        ScreenRect placed = world.device().DrawText(block, {0, 0, 100, 40});
        EXPECT_EQ(placed.w, 0) << broken;
    }
}

// A device on SDL's software renderer without direct access to its surface, as for a window without a GPU:
// texture quads then go through SDL's own triangles, cut to the target all the same.
TEST(ClippingTest, TextureQuadsFarLargerThanTheTargetGoThroughTheRenderersOwnTrianglesToo) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner scope destroys the device before the renderer and the surface it draws through
        // are released below.
        GraphicsDevice device(renderer);
        auto red = RenderTestScene::Solid(0xFFFF0000u);
        SDL_Texture* texture = device.ImageTexture(*red, {8, 8});
        struct Case {
            const char* name;
            TextureQuad quad;
            std::vector<Probe> probes;
        };
        // The quads are given in target pixels, with y pointing down. The first is anchored at
        // (100, 50) by the middle of its left edge and reaches 2e7 to the right, so that edge is
        // at x = 100. In the second the width points upwards, which puts the left edge along y =
        // 50 and the quad above it. The probes stand two pixels to either side, leaving the pixels
        // on the edge itself open.
        const Case cases[] = {
            {"its left edge down the middle",
             {{100, 50}, {0, 0.5f}, {2e7f, 0}, {0, 1e7f}},
             {{98, 50, 0}, {102, 50, kRed}, {199, 0, kRed}, {0, 99, 0}}},
            {"turned, its left edge across the middle",
             {{100, 50}, {0, 0.5f}, {0, -2e7f}, {1e7f, 0}},
             {{100, 48, kRed}, {100, 52, 0}, {0, 0, kRed}, {199, 99, 0}}},
            {"not a number wide", {{100, 50}, {0.5f, 0.5f}, {kNaN, 0}, {0, 10}}, {{100, 50, 0}}},
        };
        for (const Case& c : cases) {
            device.Clear(Color::Black());
            device.DrawTextureQuad(texture, c.quad, Color::White());
            // SDL queues drawing commands, so the surface may not hold the quad until they are
            // flushed.
            SDL_RenderFlush(renderer);
            Picture picture{{200, 100}, {}};
            const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
            // The pixels are copied as one run, which counts on rows without padding: 200 pixels
            // of 4 bytes make 800 bytes a row.
            picture.pixels.assign(pixels, pixels + 200 * 100);
            ExpectProbes(picture, c.probes, c.name);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

SDL_Rect Frame() {
    return SDL_Rect{0, 0, 200, 100};
}

TEST(ClipParallelogramTest, KeepsThePartInsideTheRectangle) {
    struct Case {
        const char* name;
        glm::dvec2 corner, across, down;
        double area;  // of what is kept
    };
    // The diamond has corners (190, -10), (210, 10), (190, 30) and (170, 10) and an area of 800.
    // The top edge and the right edge of the frame each cut off a triangle 20 wide and 10 high,
    // 100 apiece, which leaves 600. The one across the left edge keeps 10 of its 20 pixels of
    // width, times 10 of height.
    const Case cases[] = {
        {"inside", {10, 10}, {20, 0}, {0, 30}, 600},
        {"covering", {-1e9, -1e9}, {2e9, 0}, {0, 2e9}, 20000},
        {"across the left edge", {-10, 10}, {20, 0}, {0, 10}, 100},
        {"a diamond with two corners cut off", {190, -10}, {20, 20}, {-20, 20}, 600},
        {"outside", {300, 10}, {20, 0}, {0, 10}, 0},
        {"flat", {10, 10}, {20, 0}, {40, 0}, 0},
        {"not a number", {std::nan(""), 10}, {20, 0}, {0, 10}, 0},
        {"infinite", {10, 10}, {std::numeric_limits<double>::infinity(), 0}, {0, 10}, 0},
    };
    for (const Case& c : cases) {
        ClippedPolygon polygon = ClipParallelogram(c.corner, c.across, c.down, Frame());
        if (c.area == 0) {
            EXPECT_EQ(polygon.count, 0) << c.name;
        }
        double area = 0;
        for (int i = 0; i < polygon.count; ++i) {
            const glm::dvec2& p = polygon.points[i];
            const glm::dvec2& q = polygon.points[(i + 1) % polygon.count];
            // This sums twice the signed area over the edges of the polygon. The sign depends on
            // which way the corners run, hence the absolute value below. An empty polygon skips
            // the loop, so the remainder by count never divides by zero.
            area += p.x * q.y - q.x * p.y;
            EXPECT_TRUE(p.x >= 0 && p.x <= 200 && p.y >= 0 && p.y <= 100) << c.name << " " << p.x << ", " << p.y;
        }
        EXPECT_NEAR(std::abs(area) / 2, c.area, 1e-6) << c.name;
    }
}

TEST(ClipTrianglesTest, LeavesOrdinaryTrianglesAloneAndCutsFarReachingOnesKeepingTheirColoursAndUvs) {
    std::vector<SDL_Vertex> clipped;
    std::vector<int> indices;
    auto vertex = [](float x, float y, uint8_t red, float u) { return SDL_Vertex{{x, y}, {red, 0, 0, 255}, {u, 0}}; };
    // Reaching a little beyond the frame, within the guard band: drawn as it is.
    const SDL_Vertex near[] = {vertex(-50, 0, 0, 0), vertex(250, 0, 255, 1), vertex(100, 150, 0, 0)};
    // These corners stray at most 50 pixels past the frame, inside the band of 100. False tells
    // the caller to draw its own vertices, so the output lists aren't looked at here.
    EXPECT_FALSE(ClipTriangles(near, 3, nullptr, 0, Frame(), 100, clipped, indices));

    // From x = −1e9 to x = 1e9: cut to the frame, where the colour and u are halfway.
    const SDL_Vertex far[] = {vertex(-1e9f, 0, 0, 0),  vertex(1e9f, 0, 254, 1),   vertex(-1e9f, 100, 0, 0),
                              vertex(1e9f, 0, 254, 1), vertex(1e9f, 100, 254, 1), vertex(-1e9f, 100, 0, 0)};
    ASSERT_TRUE(ClipTriangles(far, 6, nullptr, 0, Frame(), 100, clipped, indices));
    ASSERT_FALSE(indices.empty());
    for (int index : indices) {
        const SDL_Vertex& v = clipped[index];
        EXPECT_TRUE(v.position.x >= 0 && v.position.x <= 200) << v.position.x;
        // Over 2e9 pixels red rises from 0 to 254 and u from 0 to 1. The 200 pixels of the frame
        // are a ten-millionth of that, so each cut corner has red 127 and u 0.5 within the
        // tolerance.
        EXPECT_NEAR(v.color.r, 127, 1);
        EXPECT_NEAR(v.tex_coord.x, 0.5f, 1e-6f);
    }

    // A triangle with a coordinate that isn't a number is dropped; its neighbour is kept whole.
    const SDL_Vertex broken[] = {vertex(kNaN, 0, 0, 0), vertex(10, 0, 0, 0),  vertex(10, 10, 0, 0),
                                 vertex(20, 20, 0, 0),  vertex(30, 20, 0, 0), vertex(30, 30, 0, 0)};
    const int order[] = {0, 1, 2, 3, 4, 5};
    ASSERT_TRUE(ClipTriangles(broken, 6, order, 6, Frame(), 100, clipped, indices));
    // The kept triangle still goes by its source indices 3, 4, 5, not renumbered from 0. The lists
    // are reused from the call before, so this also shows that its results are gone.
    EXPECT_EQ(indices, (std::vector<int>{3, 4, 5}));
}

}  // namespace
}  // namespace engine
