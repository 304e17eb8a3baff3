/*
 * Checks the image effects of the UI at two levels. The fixture draws small two-coloured or plain
 * sprites on a black 200×100 frame and compares single pixels, or the device's count of baked
 * pictures, after changes of offset, hue, colour and size. The mesh test needs no window: it cuts
 * one triangle at a time and compares the pieces with coordinates worked out independently by the
 * helpers above it. Expected values follow from simple geometry, as an image is centred in the
 * frame with one canvas unit to a pixel.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {

// Alpha is the top byte, as in the surfaces' ARGB8888 format. Expected values in the tests leave
// it out, because the fixture's `Rgb` masks it off.
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

// Two halves of an 8×8 picture: left and right, or (`vertical`) top and bottom.
std::shared_ptr<Image> Halves(uint32_t first, uint32_t second, bool vertical) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, first);
    // The second colour is painted over the first, on rows 4 to 7 or columns 4 to 7. Surface rows
    // start at the top, so `second` is the bottom half or the right half.
    SDL_Rect half = vertical ? SDL_Rect{0, 4, 8, 4} : SDL_Rect{4, 0, 4, 8};
    SDL_FillRect(surface, &half, second);
    return Image::FromSurface(surface);
}

std::shared_ptr<Image> Solid(uint32_t argb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    return Image::FromSurface(surface);
}

// A 200×100 offscreen frame over black with one canvas of the same size (one canvas unit a pixel).
class ImageEffectsTest : public ::testing::Test {
protected:
    ImageEffectsTest() {
        RegisterUiTypes();
        window = &engine.AddSystem(std::make_unique<Window>(WindowOptions{"images", {200, 100}, true, false}));
        // Built on a reference to the window, which therefore has to be added first.
        render = &engine.AddSystem(std::make_unique<RenderSystem>(*window));
        CanvasRenderer::Install(*render);
        scene = &engine.scenes().CreateScene("ui");
        scene->Run();
        scene->CreateObject("camera").AddComponent<Camera>().SetBackgroundColor(Color::Black());
        canvas = &scene->CreateObject("canvas").AddComponent<Canvas>();
        canvas->SetReferenceResolution({200, 100});
    }

    // A picture of `size` at the canvas's centre.
    UiImage& MakeImage(glm::vec2 size, std::shared_ptr<Image> sprite) {
        GameObject& object = scene->CreateObject("image", &canvas->rectTransform().transform());
        object.AddComponent<RectTransform>().SetSizeDelta(size);
        auto& image = object.AddComponent<UiImage>();
        // May be null, which leaves a flat image in its plain colour.
        image.SetSprite(std::move(sprite));
        return image;
    }

    // Runs one step of a sixtieth of a second before capturing, so changes made to an image since
    // the last call are in the picture. Each call also moves time on, which matters where frames
    // are counted.
    Picture Frame() {
        engine.RunFrame(1.0f / 60.0f);
        return render->Capture();
    }
    static uint32_t Rgb(const Picture& picture, int x, int y) { return picture.At(x, y) & 0xFFFFFFu; }

    Engine engine;
    Window* window = nullptr;
    RenderSystem* render = nullptr;
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(ImageEffectsTest, AnOffsetSlidesTheSpriteAcrossItsRectangleAndWrapsItRound) {
    struct Case {
        glm::vec2 offset;
        bool vertical;
        uint32_t quarters[4];  // across the middle of an 80×80 image, left to right or top to bottom
    };
    // The offset is added to the coordinate that is sampled, so the sprite appears to slide the
    // other way. With 0.25, the quarter middles 0.125, 0.375, 0.625 and 0.875 sample 0.375, 0.625,
    // 0.875 and, wrapped, 0.125: red, green, green, red.
    const Case cases[] = {
        {{0, 0}, false, {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00}},
        {{0.25f, 0}, false, {0xFF0000, 0x00FF00, 0x00FF00, 0xFF0000}},
        {{-0.5f, 0}, false, {0x00FF00, 0x00FF00, 0xFF0000, 0xFF0000}},
        {{0, 0.25f}, true, {0x00FF00, 0xFF0000, 0xFF0000, 0x00FF00}},  // y up: the foot comes round on top
    };
    UiImage& image = MakeImage({80, 80}, nullptr);
    for (const Case& c : cases) {
        image.SetSprite(Halves(kRed, kGreen, c.vertical));
        image.SetTextureOffset(c.offset);
        Picture frame = Frame();
        for (int quarter = 0; quarter < 4; ++quarter) {
            const int along = 10 + 20 * quarter;  // the middle of each quarter, clear of the seams
            // The 80×80 image covers columns 60 to 139 and rows 10 to 89, so the samples fall on
            // columns 70, 90, 110 and 130, or on rows 20, 40, 60 and 80.
            const uint32_t drawn = c.vertical ? Rgb(frame, 100, 10 + along) : Rgb(frame, 60 + along, 50);
            EXPECT_EQ(drawn, c.quarters[quarter])
                << "offset (" << c.offset.x << ", " << c.offset.y << "), quarter " << quarter;
        }
        int covered = 0;
        for (int x = 0; x < 200; ++x) {
            // The background is black and neither sprite colour is, so a non-zero pixel belongs to
            // the image. A gap between the parts would bring the count under 80, and a part
            // reaching past the rectangle would take it over.
            covered += Rgb(frame, x, 50) != 0 ? 1 : 0;
        }
        EXPECT_EQ(covered, 80) << "the parts meet without a gap or an overlap";
    }
}

TEST_F(ImageEffectsTest, HueTurnsTheSpriteBeforeItsColourAndLeavesAFlatImageAlone) {
    UiImage& card = MakeImage({80, 80}, Solid(kRed));
    card.SetHue(120);
    EXPECT_EQ(Rgb(Frame(), 100, 50), 0x00FF00u) << "red turned a third of the way round";
    // This colour has no red, which shows the order: turning first gives green, and green times
    // (0, 1, 1) is still green. Multiplying first would make the red sprite black, and no turn
    // brings that back.
    card.SetColor({0, 1, 1, 1});
    EXPECT_EQ(Rgb(Frame(), 100, 50), 0x00FF00u) << "the colour multiplies what the turn made";
    // The hue of 120 is still set, so red staying red shows that it is not applied to the plain
    // colour.
    card.SetSprite(nullptr);
    card.SetColor({1, 0, 0, 1});
    EXPECT_EQ(Rgb(Frame(), 100, 50), 0xFF0000u) << "a flat image has no texture to turn";
}

// Offscreen, an image that holds still is drawn from a picture of it at its size (a plain copy rather than a
// filtered stretch): made once when it has stayed put a while, kept through fades and colour changes, made again
// only once a new size has held still as long.
TEST_F(ImageEffectsTest, AStillImageIsDrawnFromOnePictureThatFadesKeepAndThatANewSizeRemakes) {
    UiImage& panel = MakeImage({90, 40}, Halves(kRed, kGreen, false));
    panel.SetType(ImageType::Sliced);
    panel.SetBorder({2, 2, 2, 2});
    // A reference, so the count is seen to rise as frames are drawn; the lambda copies the old
    // count to compare with.
    const DeviceStats& stats = window->device().stats();
    // Returns the number of the frame, from 1, in which a new picture was made, or -1 if none was
    // within 120. The -1 also fails the check on `first`.
    auto framesUntilPictured = [&] {
        const int64_t before = stats.bakes;
        for (int frame = 1; frame <= 120; ++frame) {
            Frame();
            if (stats.bakes > before) {
                return frame;
            }
        }
        return -1;
    };
    const int first = framesUntilPictured();
    EXPECT_GT(first, 1) << "not before it has held still";
    // The image spans columns 55 to 144, so column 70 is in its left, red half, well away from the
    // border and the seam.
    EXPECT_EQ(Rgb(Frame(), 70, 50), 0xFF0000u) << "the picture shows the image";
    for (float alpha : {0.8f, 0.5f, 0.2f}) {
        // Changes the tint along with the alpha, by halving blue, and draws a frame each time. A
        // picture that had the colour baked in would have to be remade here.
        panel.SetColor({1, 1, 0.5f, alpha});
        Frame();
    }
    EXPECT_EQ(stats.bakes, 1) << "fading and tinting draw the same picture";
    panel.SetColor(Color::White());
    panel.rectTransform().SetSizeDelta({120, 40});
    // The resize comes just before the counting, as the creation did the first time, so the two
    // frame numbers can be compared exactly.
    EXPECT_EQ(framesUntilPictured(), first) << "a new size waits as long again";
    EXPECT_EQ(stats.bakes, 2);
}

// Texture coordinates at `point` of the triangle a, b, c, from its corners' coordinates.
glm::vec2 UvAt(glm::vec2 point, const glm::vec2 corners[3], const glm::vec2 uvs[3]) {
    const glm::vec2 e1 = corners[1] - corners[0];
    const glm::vec2 e2 = corners[2] - corners[0];
    const glm::vec2 d = point - corners[0];
    // Solves point = a + s·e1 + t·e2 by Cramer's rule. For corners (0, 0), (100, 0), (0, 100) and
    // the point (25, 50), det is 10000, s is 0.25 and t is 0.5. The sign of det cancels, so either
    // winding works, but a triangle without area would divide by zero.
    const float det = e1.x * e2.y - e1.y * e2.x;
    const float s = (d.x * e2.y - d.y * e2.x) / det;
    const float t = (e1.x * d.y - e1.y * d.x) / det;
    return uvs[0] + (uvs[1] - uvs[0]) * s + (uvs[2] - uvs[0]) * t;
}

// Half the cross product of two sides, taken without its sign so that winding does not matter: (0,
// 0), (100, 0), (0, 100) gives 5000.
float Area(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
}

TEST(UiMeshTest, WrappingCutsTrianglesWhereTheirShiftedCoordinatesPassTheTexturesEdge) {
    struct Case {
        glm::vec2 offset;
        glm::vec2 corners[3];
        glm::vec2 uvs[3];
        bool cut;  // whether the shifted coordinates pass an edge
    };
    // In the first case u runs from 0.5 to 1.5 and passes one edge. In the second and third both u
    // and v go beyond 1, so pieces are cut in both directions.
    const Case cases[] = {
        {{0.5f, 0}, {{0, 0}, {100, 0}, {0, 100}}, {{0, 1}, {1, 1}, {0, 0}}, true},
        {{0.3f, 0.6f}, {{0, 0}, {100, 0}, {100, 100}}, {{0, 1}, {1, 1}, {1, 0}}, true},
        {{0.75f, 0.25f}, {{10, 10}, {60, 20}, {30, 80}}, {{0.5f, 0.5f}, {1, 0.8f}, {0.2f, 0}}, true},
        {{1, -2}, {{0, 0}, {100, 0}, {0, 100}}, {{0, 1}, {1, 1}, {0, 0}}, false},  // whole textures: nothing to cut
    };
    for (const Case& c : cases) {
        UiMesh mesh;
        for (int i = 0; i < 3; ++i) {
            mesh.AddVertex(c.corners[i], c.uvs[i]);
        }
        mesh.AddTriangle(0, 1, 2);
        mesh.WrapUvs(c.offset);
        const auto& positions = mesh.positions();
        const auto& uvs = mesh.uvs();
        const auto& indices = mesh.indices();
        // The mesh starts with a single triangle, so more than three indices means that it was
        // split.
        EXPECT_EQ(indices.size() > 3, c.cut) << "offset " << c.offset.x << ", " << c.offset.y;
        float area = 0;
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec2 a = positions[static_cast<size_t>(indices[i])];
            const glm::vec2 b = positions[static_cast<size_t>(indices[i + 1])];
            const glm::vec2 d = positions[static_cast<size_t>(indices[i + 2])];
            area += Area(a, b, d);
            // Inside a piece, its coordinates are the original ones shifted, less the whole textures passed.
            const glm::vec2 centre = (a + b + d) / 3.0f;
            // Coordinates change evenly across a triangle, so the mean of the corners' values is
            // the value at the centre. The centre also lies clear of the cuts, where `fract` would
            // jump: a corner may hold 1 while `fract` gives 0.
            const glm::vec2 pieceUv = (uvs[static_cast<size_t>(indices[i])] + uvs[static_cast<size_t>(indices[i + 1])] +
                                       uvs[static_cast<size_t>(indices[i + 2])]) /
                                      3.0f;
            const glm::vec2 expected = glm::fract(UvAt(centre, c.corners, c.uvs) + c.offset);
            EXPECT_NEAR(pieceUv.x, expected.x, 1e-4f);
            EXPECT_NEAR(pieceUv.y, expected.y, 1e-4f);
        }
        // Both ends are allowed, since a cut through the texture's edge is 1 for the piece on one
        // side and 0 for the piece on the other.
        for (const glm::vec2& uv : uvs) {
            EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << uv.x << ", " << uv.y;
        }
        // The areas are added without sign, so a missing piece lowers the sum and overlapping
        // pieces raise it.
        EXPECT_NEAR(area, Area(c.corners[0], c.corners[1], c.corners[2]), 0.01f) << "the pieces cover the triangle";
    }
}

}  // namespace
}  // namespace engine
