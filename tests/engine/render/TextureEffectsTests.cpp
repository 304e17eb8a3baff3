/*
 * Checks the two effects a texture can be drawn with, an offset that slides it and a hue that
 * turns its colours, by reading back single pixels. Most tests build a fresh world per case, place
 * objects at 10 pixels a unit around the middle of a 200×100 picture, run a frame and compare
 * colours. The test of turned copies drives a bare device instead, once per way of drawing,
 * because the two ways differ in whether copies are made. The last tests check the hue arithmetic
 * by itself and the component that moves a sprite's offset over time.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RenderTestScene.h"
#include "SoftwareDevice.h"
#include "engine/core/Time.h"
#include "engine/render/HueRotation.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureScroll.h"

namespace engine::testing {
namespace {

// Opaque colours as 0xAARRGGBB, for filling surfaces. Pixels read back come without alpha, so the
// expected values in the tables are 0xRRGGBB.
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// An 8×8 image: its top half `top`, its bottom half `bottom`.
std::shared_ptr<Image> TopAndBottom(uint32_t top, uint32_t bottom) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect half{0, 0, 8, 4};
    SDL_FillRect(surface, &half, top);
    // The same four-row rectangle, moved down to rows 4 to 7.
    half.y = 4;
    SDL_FillRect(surface, &half, bottom);
    return Image::FromSurface(surface);
}

struct OffsetCase {
    const char* name;
    glm::vec2 offset;
    bool vertical;  // the image's halves are top and bottom rather than left and right
    // Colours at the quarters of an 80×40 sprite across the middle (or, vertical, of a 40×80 one down its middle).
    std::vector<uint32_t> quarters;
};

TEST(TextureEffectsTest, AnOffsetSlidesTheImageAcrossTheSpriteAndWrapsItRound) {
    // The quarters' middles lie at 0.125, 0.375, 0.625 and 0.875 of the image, red below 0.5 and
    // green above. An offset of 0.25 moves them to 0.375, 0.625, 0.875 and 1.125, which wraps to
    // 0.125: red, green, green, red.
    const OffsetCase cases[] = {
        {"none", {0, 0}, false, {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00}},
        {"half", {0.5f, 0}, false, {0x00FF00, 0x00FF00, 0xFF0000, 0xFF0000}},
        {"a quarter", {0.25f, 0}, false, {0xFF0000, 0x00FF00, 0x00FF00, 0xFF0000}},
        {"backwards a quarter", {-0.25f, 0}, false, {0x00FF00, 0xFF0000, 0xFF0000, 0x00FF00}},
        {"past a whole texture", {1.5f, 0}, false, {0x00FF00, 0x00FF00, 0xFF0000, 0xFF0000}},
        // y grows upwards: a quarter up shows the image from a quarter above its foot, its foot on top.
        {"up a quarter", {0, 0.25f}, true, {0x00FF00, 0xFF0000, 0xFF0000, 0x00FF00}},
        {"both ways", {0.5f, 0.5f}, true, {0x00FF00, 0x00FF00, 0xFF0000, 0xFF0000}},
    };
    for (const OffsetCase& c : cases) {
        RenderTestScene world;
        auto& sprite = world.Object("clouds").AddComponent<SpriteRenderer>();
        sprite.SetSprite(c.vertical ? TopAndBottom(kRed, kGreen) : RenderTestScene::Halves(kRed, kGreen));
        // At 10 pixels a unit the sprite covers columns 60 to 139 across, or rows 10 to 89 when
        // vertical, which is where the sampling below starts from.
        sprite.SetSize(c.vertical ? glm::vec2(4, 8) : glm::vec2(8, 4));
        sprite.SetTextureOffset(c.offset);
        Picture frame = world.Frame();
        for (int quarter = 0; quarter < 4; ++quarter) {
            // The middle of each quarter, clear of the seams that filtering blends.
            const int along = (c.vertical ? 10 : 60) + 20 * quarter + 10;
            const uint32_t drawn =
                c.vertical ? RenderTestScene::Rgb(frame, 100, along) : RenderTestScene::Rgb(frame, along, 50);
            EXPECT_EQ(drawn, c.quarters[static_cast<size_t>(quarter)]) << c.name << ", quarter " << quarter;
        }
        // Counts the pixels in the middle row that aren't background. Neither red nor green is
        // black, so a gap between the wrapped parts lowers the count, and a part reaching past the
        // sprite's edge raises it.
        int covered = 0;
        for (int x = 0; x < RenderTestScene::kWidth; ++x) {
            covered += RenderTestScene::Rgb(frame, x, 50) != 0 ? 1 : 0;
        }
        EXPECT_EQ(covered, c.vertical ? 40 : 80) << c.name << ": the parts meet without a gap or an overlap";
    }
}

TEST(TextureEffectsTest, AQuadAtItsTexturesOwnSizeShowsEveryTexelOnceWhateverTheOffset) {
    RenderTestScene world;
    // Five columns of five reds.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_ARGB8888);
    // Five different reds, so a pixel's colour tells which column of the texture it came from.
    const uint32_t colours[5] = {0xFF330000u, 0xFF660000u, 0xFF990000u, 0xFFCC0000u, 0xFFFF0000u};
    for (int x = 0; x < 5; ++x) {
        SDL_Rect column{x, 0, 1, 5};
        SDL_FillRect(surface, &column, colours[x]);
    }
    std::shared_ptr<Image> image = Image::FromSurface(surface);
    // Multiples of a fifth, which move the five columns by whole texels; other offsets would fall
    // between two texels.
    for (float offset : {0.2f, 0.6f, -0.4f}) {
        // Running a frame first wipes the quad of the previous offset. The new quad is then drawn
        // on top of the finished frame and captured without running another.
        world.Frame();
        // On whole pixels from (100, 45): nothing to filter, each pixel shows one texel.
        SDL_Texture* texture = world.device().ImageTexture(*image, {5, 5});
        world.device().DrawTextureQuad(texture, TextureQuad{{100, 45}, {0, 0}, {5, 0}, {0, 5}}, Color::White(),
                                       TextureEffects{{offset, 0}, 0});
        Picture frame = world.render().Capture();
        // -0.4 wraps to 0.6, a shift of 3 columns, so pixel 0 shows column 3 and pixel 2 wraps to
        // column 0. Rounding matters, as a product a hair below 3 would be cut to 2.
        const int shift = static_cast<int>(std::lround((offset < 0 ? offset + 1 : offset) * 5));
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(RenderTestScene::Rgb(frame, 100 + x, 47), colours[(x + shift) % 5] & 0xFFFFFFu)
                << "offset " << offset << ", pixel " << x;
        }
        // The pixels just left and right of the quad stay black: wrapping happens inside its five
        // columns and nothing spills over.
        EXPECT_EQ(RenderTestScene::Rgb(frame, 99, 47), 0u);
        EXPECT_EQ(RenderTestScene::Rgb(frame, 105, 47), 0u);
    }
}

struct HueCase {
    uint32_t image;
    float hue;
    Color tint;
    uint32_t drawn;
};

TEST(TextureEffectsTest, HueTurnsTheColoursRoundTheWheelBeforeTheTintForSpritesAndMeshesAlike) {
    // Angles outside one turn wrap: -120 equals 240 and takes red to blue, 480 equals 120 and
    // takes it to green. Grey has no hue, so turning it by 77 changes nothing.
    const HueCase cases[] = {
        {kRed, 0, Color::White(), 0xFF0000},      {kRed, 120, Color::White(), 0x00FF00},
        {kRed, 240, Color::White(), 0x0000FF},    {kRed, -120, Color::White(), 0x0000FF},
        {kRed, 480, Color::White(), 0x00FF00},    {kGreen, 120, Color::White(), 0x0000FF},
        {kBlue, 120, Color::White(), 0xFF0000},   {0xFF808080u, 77, Color::White(), 0x808080},
        {kRed, 120, Color{0, 1, 1, 1}, 0x00FF00},  // tinted after the turn: red tinted first would be black
    };
    for (const HueCase& c : cases) {
        RenderTestScene world;
        std::shared_ptr<Image> image = RenderTestScene::Solid(c.image);
        // A sprite on the left, drawn by the rasteriser; a textured mesh on the right, from a turned copy.
        auto& sprite = world.Object("sprite", {-5, 0, 0}).AddComponent<SpriteRenderer>();
        sprite.SetSprite(image);
        sprite.SetSize({4, 4});
        sprite.SetHue(c.hue);
        sprite.SetColor(c.tint);
        GameObject& card = world.Object("card", {5, 0, 0});
        Mesh square;
        square.vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}};
        // v grows downwards in the image, so the two lower corners get 1 and the upper ones 0.
        square.uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        square.triangles = {0, 1, 2, 0, 2, 3};
        card.AddComponent<MeshFilter>().SetMesh(square);
        auto& mesh = card.AddComponent<MeshRenderer>();
        mesh.SetTexture(image);
        mesh.SetHue(c.hue);
        mesh.SetColor(c.tint);
        Picture frame = world.Frame();
        // The sprite at x = -5 is centred 50 pixels left of the middle, at column 50, and the mesh
        // at x = 5 in column 150.
        EXPECT_EQ(RenderTestScene::Rgb(frame, 50, 50), c.drawn)
            << std::hex << c.image << " by " << c.hue << "°, sprite";
        EXPECT_EQ(RenderTestScene::Rgb(frame, 150, 50), c.drawn) << std::hex << c.image << " by " << c.hue << "°, mesh";
    }
}

TEST(TextureEffectsTest, TurnedCopiesAreMadeOncePerWholeDegreeAndKeepTheImageAsItIs) {
    // Where SDL draws the triangles, as in a window, the hue comes from turned copies of the image; drawing straight
    // into a software target turns every pixel as it goes and needs none.
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "straight into the surface" : "through SDL");
        SoftwareDevice target(200, 100, direct);
        std::shared_ptr<Image> image = RenderTestScene::Solid(kRed);
        SDL_Texture* texture = target.device().ImageTexture(*image, {8, 8});
        const SDL_Color white{255, 255, 255, 255};
        std::vector<SDL_Vertex> square{{{80, 30}, white, {0, 0}},
                                       {{120, 30}, white, {1, 0}},
                                       {{120, 70}, white, {1, 1}},
                                       {{80, 70}, white, {0, 1}}};
        const std::vector<int> triangles{0, 1, 2, 0, 2, 3};
        // Ends a frame after each draw, so a copy counted once has to outlive the frame it was
        // made in.
        auto draw = [&](float hue) {
            target.device().DrawGeometry(texture, square.data(), 4, triangles.data(), 6, hue);
            target.device().EndFrame();
        };
        draw(120);
        draw(120);
        draw(120.3f);
        // 120 twice and 120.3 share the whole degree 120, so three draws need a single copy; 121
        // below needs a second.
        EXPECT_EQ(target.device().stats().turnedCopies, direct ? 0 : 1);
        // Turning each pixel may round a channel by one.
        EXPECT_EQ(target.Rgb(100, 50) & 0xFEFEFEu, 0x00FE00u) << "120° takes red to green";
        draw(121);
        EXPECT_EQ(target.device().stats().turnedCopies, direct ? 0 : 2);
        // No hue draws the image's own texture again, which would show if turning had altered it
        // instead of a copy.
        draw(0);
        EXPECT_EQ(target.Rgb(100, 50), 0xFF0000u) << "the image itself is still red";
    }
}

TEST(TextureEffectsTest, HueRotationKeepsGreysAndTheMeanOfTheChannels) {
    for (float degrees : {10.0f, 45.0f, 200.0f, -75.0f}) {
        const HueRotation turn(degrees);
        EXPECT_EQ(turn.TurnStraight(0x80606060u), 0x80606060u) << degrees << "°: grey, its alpha kept";
        const uint32_t orange = turn.TurnStraight(0xFFC06020u);
        // Turning moves strength between the channels but keeps their sum, here 192 + 96 + 32 =
        // 320. The margin of 3 allows one step of rounding per channel.
        const int sum = static_cast<int>(((orange >> 16) & 0xFF) + ((orange >> 8) & 0xFF) + (orange & 0xFF));
        EXPECT_NEAR(sum, 0xC0 + 0x60 + 0x20, 3) << degrees << "°";
        // Full red at half alpha: 0x80 is the most a premultiplied channel can hold there, so any
        // rounding up would pass the limit.
        const uint32_t half = turn.TurnPremultiplied(0x80800000u);
        EXPECT_LE((half >> 16) & 0xFF, 0x80u) << "premultiplied channels stay within alpha";
    }
    EXPECT_TRUE(HueRotation::IsNone(-720));
    // -0.6 rounds to -1 and then wraps to 359; cutting off the fraction would have given 0.
    EXPECT_EQ(HueRotation::WholeDegrees(-0.6f), 359);
}

struct ScrollCase {
    const char* name;
    bool unscaledTime;
    float timeScale;
    glm::vec2 after;  // the offset after a second at a speed of (0.25, -0.5) a second
};

TEST(TextureEffectsTest, TextureScrollSlidesItsPictureOnGameOrRealTime) {
    // A second at -0.5 leaves y at -0.5, which wraps to 0.5. A time scale of 0 stops game time but
    // not real time, so just the first and last cases move.
    const ScrollCase cases[] = {
        {"game time", false, 1, {0.25f, 0.5f}},
        {"game time, paused", false, 0, {0, 0}},
        {"real time, paused", true, 0, {0.25f, 0.5f}},
    };
    for (const ScrollCase& c : cases) {
        RenderTestScene world;
        GameObject& object = world.Object("clouds");
        auto& sprite = object.AddComponent<SpriteRenderer>();
        auto& scroll = object.AddComponent<TextureScroll>();
        scroll.SetSpeed({0.25f, -0.5f});
        scroll.SetUnscaledTime(c.unscaledTime);
        Time::SetTimeScale(c.timeScale);
        // Sixty frames make up the second that the expected offsets are given for.
        world.engine().RunFrames(60);
        EXPECT_NEAR(sprite.textureOffset().x, c.after.x, 1e-4f) << c.name;
        EXPECT_NEAR(sprite.textureOffset().y, c.after.y, 1e-4f) << c.name << ": wrapped into 0…1";
        // The time scale is set through a static call and would carry over into later cases, so it
        // goes back to normal speed here.
        Time::SetTimeScale(1);
    }
}

}  // namespace
}  // namespace engine::testing
