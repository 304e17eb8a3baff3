/*
 * Checks drawing by its results: a test typically sets up a RenderTestScene, gives an object a
 * component and settings, runs frames and compares pixels, counters or log lines with values
 * worked out by hand. With 10 pixels a unit and the origin at (100, 50), a point (x, y) on the
 * plane z = 0 falls at pixel (100 + 10x, 50 - 10y). Several tests run some 30 frames first,
 * because a sprite that holds still goes over from a quad to a copy of an exact-size texture.
 * Camera maths, size steps and file loading are checked without drawing a frame, and the particle
 * tests share a fixture.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>
#include <fstream>

#include <glm/trigonometric.hpp>

#include "RenderTestScene.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

using testing::RenderTestScene;

// Opaque ARGB, as the surfaces take it. Rgb() cuts the alpha off, so the expected values below are
// written with six digits, such as 0xFF0000 for kRed.
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;

// Twice as wide as high, like the 4 × 2 sprite it is drawn on, and one plain colour, so that a
// single probe tells whether it was drawn.
const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#00ff00"/></svg>)";

TEST(CameraTest, ShowsThePlaneAsAPerspectiveViewWouldAtItsDepth) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("camera");
    GameObject& eye = scene.CreateObject("camera");
    auto& camera = eye.AddComponent<Camera>();
    struct Case {
        float z, fov, halfHeight;
    };
    // Half the visible height is the distance to the plane times tan(fov / 2): 10 × tan 45° = 10,
    // 10 × 0.5 = 5 and 5 × 1 = 5. The last case looks from the other side of the plane and must
    // give a positive height too.
    const Case cases[] = {{-10, 90, 10}, {-10, 53.130102f, 5}, {-5, 90, 5}, {10, 90, 10}};
    for (const Case& c : cases) {
        eye.transform().SetPosition({0, 0, c.z});
        camera.SetFieldOfView(c.fov);
        EXPECT_NEAR(camera.halfHeight(), c.halfHeight, 1e-4f) << "z " << c.z << " fov " << c.fov;
    }
    // Landscape and portrait show the same height; the width follows the window.
    eye.transform().SetPosition({3, 1, -10});
    camera.SetFieldOfView(90);
    for (glm::ivec2 screen : {glm::ivec2(1920, 1080), glm::ivec2(1080, 1920)}) {
        // The camera stands at y = 1 and sees 10 units up, so y = 11 is the top edge, which is
        // screen row 0. The point straight ahead falls in the middle, whatever the shape of the
        // screen.
        EXPECT_EQ(camera.WorldToScreenPoint({3, 11, 0}, screen).y, 0.0f);
        EXPECT_EQ(camera.WorldToScreenPoint({3, 1, 0}, screen), glm::vec2(screen) * 0.5f);
        // There and back again: the two conversions must undo each other for a point off the
        // centre as well.
        glm::vec3 back = camera.ScreenToWorldPoint(camera.WorldToScreenPoint({-2, 4, 0}, screen), screen);
        EXPECT_NEAR(back.x, -2, 1e-4f);
        EXPECT_NEAR(back.y, 4, 1e-4f);
    }
}

TEST(RenderingTest, SortingLayerThenOrderThenEnableOrderDecideWhatIsInFront) {
    struct Case {
        const char* redLayer;
        int32_t redOrder;
        const char* blueLayer;
        int32_t blueOrder;
        uint32_t front;
    };
    // Both squares lie on the origin, so the centre pixel shows the front one. A layer outranks an
    // order: -5 in Foreground beats 9 in Default, and 9 in Background loses to -9 in Default.
    const Case cases[] = {
        {"Default", 1, "Default", 0, 0xFF0000u},     {"Default", 0, "Default", 1, 0x0000FFu},
        {"Foreground", -5, "Default", 9, 0xFF0000u}, {"Background", 9, "Default", -9, 0x0000FFu},
        {"Default", 0, "Default", 0, 0x0000FFu},  // same place: the one enabled later
    };
    for (const Case& c : cases) {
        // A new world for each case, so that squares of an earlier case can't cover these.
        RenderTestScene world;
        auto& red = world.Object("red").AddComponent<SpriteRenderer>();
        red.SetSprite(RenderTestScene::Solid(kRed));
        red.SetSize({2, 2});
        red.SetSortingLayerName(c.redLayer);
        red.SetSortingOrder(c.redOrder);
        auto& blue = world.Object("blue").AddComponent<SpriteRenderer>();
        blue.SetSprite(RenderTestScene::Solid(kBlue));
        blue.SetSize({2, 2});
        blue.SetSortingLayerName(c.blueLayer);
        blue.SetSortingOrder(c.blueOrder);
        Picture frame = world.Frame();
        EXPECT_EQ(RenderTestScene::Rgb(frame, 100, 50), c.front)
            << c.redLayer << c.redOrder << c.blueLayer << c.blueOrder;
    }
}

TEST(RenderingTest, AnUnknownSortingLayerIsDrawnInDefaultWithOneWarning) {
    RenderTestScene world;
    // The capture must be in place before the name is set: no frame is run here, so the fallback
    // and its warning have to show right after the call.
    LogCapture log;
    auto& sprite = world.Object("sprite").AddComponent<SpriteRenderer>();
    sprite.SetSortingLayerName("Nowhere");
    EXPECT_EQ(sprite.sortingLayerName(), "Default");
    EXPECT_EQ(log.Count("sprite: unknown sorting layer \"Nowhere\", drawn in Default"), 1u);
}

TEST(RenderingTest, ATurnAboutYIsDrawnAsAHorizontalSquash) {
    struct Case {
        float degrees;
        int width;
    };
    // The sprite is 4 units or 40 pixels wide, and a turn leaves 40 × |cos|: 20 at 60°, nothing at
    // 90° when it is seen edge on, and the full 40 again at 180°, seen from behind.
    const Case cases[] = {{0, 40}, {60, 20}, {90, 0}, {180, 40}};
    for (const Case& c : cases) {
        RenderTestScene world;
        GameObject& object = world.Object("card");
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(RenderTestScene::Solid(kWhite));
        sprite.SetSize({4, 2});
        object.transform().SetEulerAngles({0, c.degrees, 0});
        Picture frame = world.Frame();
        // One pixel of leeway, as the edges of the squashed sprite may round either way.
        EXPECT_NEAR(RenderTestScene::LitInRow(frame, 50), c.width, 1) << c.degrees << "°";
    }
}

TEST(RenderingTest, FlipMirrorsTheImageAndThePivotSitsAtThePosition) {
    RenderTestScene world;
    auto& sprite = world.Object("halves").AddComponent<SpriteRenderer>();
    sprite.SetSprite(RenderTestScene::Halves(kRed, kBlue));
    // Pixels 80 to 120 across with the seam at 100, so 85 lies well inside the left half and 115
    // well inside the right one.
    sprite.SetSize({4, 4});
    Picture plain = world.Frame();
    EXPECT_EQ(RenderTestScene::Rgb(plain, 85, 50), 0xFF0000u);
    EXPECT_EQ(RenderTestScene::Rgb(plain, 115, 50), 0x0000FFu);
    sprite.SetFlipX(true);
    Picture flipped = world.Frame();
    EXPECT_EQ(RenderTestScene::Rgb(flipped, 85, 50), 0x0000FFu);
    EXPECT_EQ(RenderTestScene::Rgb(flipped, 115, 50), 0xFF0000u);
    sprite.SetFlipX(false);
    // A pivot at the left edge puts the whole sprite to the right of its position: it now covers
    // 100 to 140, red up to 120. Flipping is off again, or 105 would be blue.
    sprite.SetPivot({0, 0.5f});
    Picture pivoted = world.Frame();
    EXPECT_EQ(RenderTestScene::Rgb(pivoted, 95, 50), 0u) << "nothing left of the position";
    EXPECT_EQ(RenderTestScene::Rgb(pivoted, 105, 50), 0xFF0000u);
}

// Channels within 2 of each other: blending rounds.
::testing::AssertionResult CloseColours(uint32_t drawn, uint32_t expected) {
    // Blue, green and red in turn; alpha is not compared.
    for (int shift : {0, 8, 16}) {
        // The channels become int before the subtraction: unsigned, 0x7F - 0x80 would wrap round
        // to a huge number instead of -1.
        if (std::abs(static_cast<int>((drawn >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > 2) {
            return ::testing::AssertionFailure() << std::hex << drawn << " instead of " << expected;
        }
    }
    return ::testing::AssertionSuccess();
}

// A strip of tiles, as the scenery is built, at sub-pixel offsets: every pixel shows the tile whose quad holds
// its centre, both when the tiles are drawn as quads and once they are copied at their exact size.
TEST(RenderingTest, TilesSharingEdgesLeaveNoGapsAndOverlapNothingHoweverTheyAreDrawn) {
    constexpr int kColumns = 3;
    constexpr int kRows = 2;
    // The value doubles as a marker that can't be mistaken for an expected colour, since those are
    // red, blue and black.
    constexpr uint32_t kUnsure = 1;  // a pixel centre within a hundredth of a pixel of an edge may go either way
    // Off the pixel grid, so the edges round differently: a copy then covers a pixel more (10.3 pixels to a
    // tile) or a pixel less (10.7) than its texture now and then.
    const float sizes[] = {1.03f, 1.07f};
    const glm::vec2 offsets[] = {{0.0f, 0.0f}, {0.02f, 0.035f}, {0.04f, 0.07f}, {0.065f, 0.015f}, {0.085f, 0.055f}};
    for (float size : sizes) {
        for (glm::vec2 offset : offsets) {
            RenderTestScene world;
            GameObject& strip = world.Object("strip", {offset.x, offset.y, 0});
            // A checkerboard, row 0 at the bottom.
            auto colourOf = [](int column, int row) { return (column + row) % 2 == 0 ? kRed : kBlue; };
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    GameObject& tile = world.scene().CreateObject("tile", &strip.transform());
                    // Column 1 is centred on the strip, and the two rows meet at its height. With
                    // tiles of 1.07, column 0 is centred at -1.07 and row 0 at -0.535.
                    tile.transform().SetLocalPosition({(column - 1) * size, (row - 0.5f) * size, 0});
                    auto& sprite = tile.AddComponent<SpriteRenderer>();
                    sprite.SetSprite(RenderTestScene::Solid(colourOf(column, row)));
                    sprite.SetSize({size, size});
                }
            }
            // 10 pixels a unit, the origin at the centre of the frame.
            auto expectedAt = [&](float x, float y) {
                // The strip's left and lower edges in pixels. For tiles of 1.03 without an offset
                // they are 100 - 15.45 = 84.55 and 50 + 10.3 = 60.3; the lower edge has the larger
                // number because screen rows count downwards.
                const float left = 100 + 10 * (offset.x - 1.5f * size);
                const float bottom = 50 - 10 * (offset.y - size);
                const float column = (x - left) / (10 * size);
                const float row = (bottom - y) / (10 * size);
                // The distance to the nearest tile edge, first in tiles and then turned back into
                // pixels by the tile's width of 10 × size.
                auto onEdge = [&](float at) { return std::abs(at - std::round(at)) * 10 * size < 0.01f; };
                if (onEdge(column) || onEdge(row)) {
                    return kUnsure;
                }
                // This has to be settled before the casts below: they cut towards zero, so -0.5,
                // half a tile left of the strip, would pass for column 0.
                bool inside = column > 0 && column < kColumns && row > 0 && row < kRows;
                return inside ? colourOf(static_cast<int>(column), static_cast<int>(row)) & 0xFFFFFFu : 0u;
            };
            int run = 0;
            // The first frame draws quads; by the 31st the tiles are copied at their exact size.
            for (int frames : {1, 31}) {
                // Counts the frames already run and the one Frame() adds: none ahead of the first
                // picture, then 31 - 1 - 1 = 29 ahead of the second.
                world.engine().RunFrames(frames - run - 1);
                Picture frame = world.Frame();
                run = frames;
                int wrong = 0;
                glm::ivec2 first{-1};
                for (int y = 0; y < RenderTestScene::kHeight; ++y) {
                    for (int x = 0; x < RenderTestScene::kWidth; ++x) {
                        // Half a pixel is added because coverage goes by the pixel's centre, not
                        // its corner.
                        uint32_t expected = expectedAt(x + 0.5f, y + 0.5f);
                        if (expected != kUnsure && !CloseColours(RenderTestScene::Rgb(frame, x, y), expected)) {
                            // Keeps the place of the first mismatch only, while the counter goes
                            // on through the whole frame.
                            first = wrong++ == 0 ? glm::ivec2(x, y) : first;
                        }
                    }
                }
                EXPECT_EQ(wrong, 0) << "tiles of " << size << " offset by (" << offset.x << ", " << offset.y
                                    << ") after " << frames << " frames; wrong pixels from (" << first.x << ", "
                                    << first.y << ")";
            }
        }
    }
}

TEST(RenderingTest, TurnedSpritesCoverThePixelsWhoseCentreIsInTheirTurnedQuad) {
    // Quarter and half turns keep the edges along the pixel grid, the others slant them, and both
    // directions of turning are covered.
    for (float degrees : {90.0f, 180.0f, -90.0f, 30.0f, 45.0f, -60.0f}) {
        RenderTestScene world;
        GameObject& object = world.Object("card");
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(RenderTestScene::Solid(kWhite));
        sprite.SetSize({4, 2});  // 40 × 20 pixels
        object.transform().SetEulerAngles({0, 0, degrees});
        Picture frame = world.Frame();
        const float turn = glm::radians(degrees);
        int holes = 0;
        int spills = 0;
        for (int y = 0; y < RenderTestScene::kHeight; ++y) {
            for (int x = 0; x < RenderTestScene::kWidth; ++x) {
                // The pixel centre in the sprite's own frame, in pixels (y up).
                glm::vec2 centre{x + 0.5f - 100, 50 - (y + 0.5f)};
                // Turns the centre back by the sprite's angle, so that the slanted quad can be
                // tested as an upright box. At 90° a centre 15 pixels above the middle becomes
                // (15, 0), which is inside the half width of 20.
                glm::vec2 local{centre.x * std::cos(turn) + centre.y * std::sin(turn),
                                -centre.x * std::sin(turn) + centre.y * std::cos(turn)};
                // Centres within a hundredth of a pixel of an edge may go either way.
                constexpr float kEdge = 0.01f;
                // The box is shrunk for holes and grown for spills, so a centre in the narrow band
                // between the two counts as neither.
                bool inside = std::abs(local.x) < 20 - kEdge && std::abs(local.y) < 10 - kEdge;
                bool outside = std::abs(local.x) > 20 + kEdge || std::abs(local.y) > 10 + kEdge;
                // A hole is anything short of full white, while a spill is anything but black: a
                // half blended pixel is wrong on either side of the edge.
                bool lit = RenderTestScene::Rgb(frame, x, y) == 0xFFFFFFu;
                holes += inside && !lit ? 1 : 0;
                spills += outside && RenderTestScene::Rgb(frame, x, y) != 0 ? 1 : 0;
            }
        }
        EXPECT_EQ(holes, 0) << degrees << "°";
        EXPECT_EQ(spills, 0) << degrees << "°";
    }
}

TEST(RenderingTest, TurnedAndMirroredSpritesShowTheirImageTheRightWayRoundAndTinted) {
    struct Case {
        const char* name;
        float turn;  // degrees about z
        glm::vec3 scale;
        bool flipX;
        Color color;
        int frames;                          // 31: long enough to be drawn as an exact copy
        uint32_t above, below, left, right;  // 10 pixels from the centre; 1 where a side doesn't matter
    };
    const Color white = Color::White();
    // Upright, red is on the left. A quarter turn is anticlockwise, so the right half goes to the
    // top and blue shows above. Mirroring comes before the turn and swaps that. A red tint of 0.5
    // gives 255 × 0.5, about 0x80, and leaves blue alone; half alpha over black halves both
    // colours.
    const Case cases[] = {
        {"upright", 0, {1, 1, 1}, false, white, 1, 1, 1, 0xFF0000u, 0x0000FFu},
        {"turned a quarter", 90, {1, 1, 1}, false, white, 1, 0x0000FFu, 0xFF0000u, 1, 1},
        {"turned half", 180, {1, 1, 1}, false, white, 1, 1, 1, 0x0000FFu, 0xFF0000u},
        {"mirrored by scale, turned a quarter", 90, {-1, 1, 1}, false, white, 1, 0xFF0000u, 0x0000FFu, 1, 1},
        {"flipped, turned a quarter", 90, {1, 1, 1}, true, white, 1, 0xFF0000u, 0x0000FFu, 1, 1},
        {"mirrored by scale, steady", 0, {-1, 1, 1}, false, white, 31, 1, 1, 0x0000FFu, 0xFF0000u},
        {"flipped, steady", 0, {1, 1, 1}, true, white, 31, 1, 1, 0x0000FFu, 0xFF0000u},
        {"tinted, turned", 30, {1, 1, 1}, false, {0.5f, 1, 1, 1}, 1, 1, 1, 0x800000u, 0x0000FFu},
        {"half faded, turned", 30, {1, 1, 1}, false, {1, 1, 1, 0.5f}, 1, 1, 1, 0x800000u, 0x000080u},
    };
    for (const Case& c : cases) {
        RenderTestScene world;
        GameObject& object = world.Object("halves");
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(RenderTestScene::Halves(kRed, kBlue));
        sprite.SetSize({4, 4});
        sprite.SetFlipX(c.flipX);
        sprite.SetColor(c.color);
        object.transform().SetLocalScale(c.scale);
        object.transform().SetEulerAngles({0, 0, c.turn});
        // Frame() below adds the last one, so a case with 1 frame runs none here.
        world.engine().RunFrames(c.frames - 1);
        Picture frame = world.Frame();
        // The sprite covers 40 × 40 pixels, so probes 10 pixels out are inside it at every angle
        // used. At 30° the left probe is still 10 × cos 30°, about 8.7 pixels, left of the seam.
        const std::pair<glm::ivec2, uint32_t> probes[] = {
            {{100, 40}, c.above}, {{100, 60}, c.below}, {{90, 50}, c.left}, {{110, 50}, c.right}};
        for (const auto& [at, expected] : probes) {
            // Skips the sides marked 1, where the probe sits on the seam or the colour depends on
            // the angle.
            if (expected != 1) {
                EXPECT_TRUE(CloseColours(RenderTestScene::Rgb(frame, at.x, at.y), expected))
                    << c.name << " at (" << at.x << ", " << at.y << ")";
            }
        }
    }
}

TEST(RenderingTest, TurnedSpritesSortWithCopiedOnes) {
    RenderTestScene world;
    auto& copied = world.Object("copied").AddComponent<SpriteRenderer>();
    copied.SetSprite(RenderTestScene::Solid(kRed));
    copied.SetSize({2, 2});
    GameObject& turnedObject = world.Object("turned");
    // The turn keeps this sprite from becoming an upright copy, so the two ways of drawing meet at
    // the centre pixel.
    turnedObject.transform().SetEulerAngles({0, 0, 45});
    auto& turned = turnedObject.AddComponent<SpriteRenderer>();
    turned.SetSprite(RenderTestScene::Solid(kBlue));
    turned.SetSize({2, 2});
    world.engine().RunFrames(30);  // the upright sprite is now copied at its exact size
    // The order changes between frames of a running scene: the turned sprite must come in front at
    // 1 and go behind the copy's 0 at -1, each time in the very next frame.
    for (int32_t turnedOrder : {1, -1}) {
        turned.SetSortingOrder(turnedOrder);
        EXPECT_EQ(RenderTestScene::Rgb(world.Frame(), 100, 50), turnedOrder > 0 ? 0x0000FFu : 0xFF0000u)
            << "turned sprite's order " << turnedOrder;
    }
}

TEST(RenderingTest, TheCameraDrawsOnlyTheLayersInItsMask) {
    RenderTestScene world;
    GameObject& object = world.Object("hidden");
    object.SetLayer(5);
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(RenderTestScene::Solid(kWhite));
    sprite.SetSize({2, 2});
    // Shows first that the square is drawn while its layer is in the mask; otherwise the black
    // pixel below would prove nothing.
    EXPECT_NE(RenderTestScene::Rgb(world.Frame(), 100, 50), 0u);
    // Every bit but the fifth stays set, so layer 5 alone drops out.
    world.camera->SetCullingMask(~(1 << 5));
    EXPECT_EQ(RenderTestScene::Rgb(world.Frame(), 100, 50), 0u);
}

TEST(RenderingTest, MeshesDrawTheirVertexColoursAndBrokenMeshesDrawNothing) {
    RenderTestScene world;
    // Five units to the left is pixel 100 - 50 = 50, the column probed below.
    GameObject& object = world.Object("mesh", {-5, 0, 0});
    auto& filter = object.AddComponent<MeshFilter>();
    auto& renderer = object.AddComponent<MeshRenderer>();
    Mesh square;
    square.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    square.colors.assign(4, Color{0, 1, 0, 1});
    // Two triangles that share the diagonal from vertex 0 to vertex 2.
    square.triangles = {0, 1, 2, 0, 2, 3};
    filter.SetMesh(square);
    EXPECT_EQ(RenderTestScene::Rgb(world.Frame(), 50, 50), 0x00FF00u);
    // Green at half alpha over black comes to 255 × 0.5, about 128. The mesh is not set again, so
    // the tint alone has to change the picture.
    renderer.SetColor({1, 1, 1, 0.5f});
    uint32_t faded = RenderTestScene::Rgb(world.Frame(), 50, 50);
    EXPECT_NEAR(static_cast<int>((faded >> 8) & 0xFF), 128, 2) << "the tint applies without a mesh change";

    LogCapture log;
    // Vertex 7 doesn't exist among the four. The whole mesh must then go undrawn, even though
    // vertices 0 and 1 are good.
    square.triangles = {0, 1, 7};
    filter.SetMesh(square);
    EXPECT_EQ(RenderTestScene::Rgb(world.Frame(), 50, 50), 0u);
    // One more frame with the same broken mesh: the warning must not come again.
    world.Frame();
    EXPECT_EQ(log.Count("mesh: MeshRenderer: a triangle refers to a vertex that doesn't exist"), 1u);
}

TEST(RenderingTest, ReplacingTheMeshOfAnObjectThatNeverMovedRedrawsIt) {
    RenderTestScene world;
    // Made through the scene and not by Object(), which would set a position. With the transform
    // left alone, only the new mesh can tell the renderer to draw something else.
    GameObject& object = world.scene().CreateObject("still");
    auto& filter = object.AddComponent<MeshFilter>();
    object.AddComponent<MeshRenderer>();
    Mesh square;
    square.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    square.triangles = {0, 1, 2, 0, 2, 3};
    square.colors.assign(4, Color{1, 0, 0, 1});
    filter.SetMesh(square);
    EXPECT_EQ(RenderTestScene::Rgb(world.Frame(), 100, 50), 0xFF0000u);
    // The same vertices and triangles in another colour, so the change can't be noticed by their
    // number or shape.
    square.colors.assign(4, Color{0, 0, 1, 1});
    filter.SetMesh(square);
    EXPECT_EQ(RenderTestScene::Rgb(world.Frame(), 100, 50), 0x0000FFu);
}

TEST(RenderingTest, TrianglesSharingEdgesLeaveNoGapsAndSpillNothing) {
    RenderTestScene world;
    GameObject& object = world.scene().CreateObject("grid");
    Mesh grid;
    // 7 × 3 cells over x in [-5, 5] and y in [-2.5, 2.5], with edges off the pixel grid.
    for (int y = 0; y <= 3; ++y) {
        for (int x = 0; x <= 7; ++x) {
            // Eight vertices to a row. The first inner column lies at -5 + 10 / 7, about pixel
            // 64.3, and the first inner row at about pixel 58.3.
            grid.vertices.push_back({-5 + 10.0f * x / 7, -2.5f + 5.0f * y / 3, 0});
        }
    }
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 7; ++x) {
            // The cell's lower left vertex. With 8 to a row, a + 1 is to its right, a + 8 above it
            // and a + 9 across the diagonal that both triangles share.
            int a = y * 8 + x;
            grid.triangles.insert(grid.triangles.end(), {a, a + 1, a + 9, a, a + 9, a + 8});
        }
    }
    grid.colors.assign(grid.vertices.size(), Color{1, 1, 1, 1});
    object.AddComponent<MeshFilter>().SetMesh(grid);
    object.AddComponent<MeshRenderer>();
    Picture frame = world.Frame();
    int holes = 0;
    int spills = 0;
    for (int y = 0; y < RenderTestScene::kHeight; ++y) {
        for (int x = 0; x < RenderTestScene::kWidth; ++x) {
            // The outer edges do fall on whole pixels, 50 to 150 across and 25 to 75 down, so no
            // pixel is in doubt.
            bool inside = x >= 50 && x < 150 && y >= 25 && y < 75;
            bool lit = RenderTestScene::Rgb(frame, x, y) == 0xFFFFFFu;
            holes += inside && !lit ? 1 : 0;
            spills += !inside && lit ? 1 : 0;
        }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(spills, 0);
}

TEST(RenderingTest, SvgArtIsRasterisedOncePerSizeStepItIsDrawnAt) {
    RenderTestScene world;
    GameObject& object = world.Object("svg");
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.SetSprite(Image::FromSvg(kSquareSvg));
    sprite.SetSize({4, 2});
    Picture frame = world.Frame();
    EXPECT_EQ(RenderTestScene::Rgb(frame, 100, 50), 0x00FF00u);
    // Repeated frames at an unchanged size must use the picture already made.
    world.Frame();
    world.Frame();
    EXPECT_EQ(world.device().stats().svgRasterisations, 1);
    // The width goes from 40 to 40.8 pixels only, which must not cost a new rasterisation.
    object.transform().SetLocalScale({1.02f, 1.02f, 1});  // within the same size step
    world.Frame();
    EXPECT_EQ(world.device().stats().svgRasterisations, 1);
    // Now 120 pixels wide, a new step. The second frame after it shows that this one too is made
    // once.
    object.transform().SetLocalScale({3, 3, 1});
    world.Frame();
    world.Frame();
    EXPECT_EQ(world.device().stats().svgRasterisations, 2);
}

TEST(RenderingTest, SizeStepsCoverEverySizeWithinAFifth) {
    int previous = 0;
    // Grows by 7% a round, finer than the fifth allowed between steps, so that each step is met at
    // several sizes. It runs past 4096 to reach the cap as well.
    for (float pixels = 1; pixels < 5000; pixels *= 1.07f) {
        int step = GraphicsDevice::SizeStep(pixels);
        EXPECT_GE(step, previous);
        if (pixels <= 4096) {
            // A step may not be smaller than the size asked for, or the picture would be
            // stretched, and not much larger: 100 pixels may get 100 to 121. Tiny sizes may get as
            // much as 16.
            EXPECT_GE(static_cast<float>(step), pixels);
            EXPECT_LE(static_cast<float>(step), std::max(16.0f, pixels * 1.2f + 1)) << pixels;
        }
        previous = step;
    }
    // Sizes beyond reason stop at the largest step, and a size that is not a number gets the
    // smallest.
    EXPECT_EQ(GraphicsDevice::SizeStep(1e9f), 4096);
    EXPECT_EQ(GraphicsDevice::SizeStep(std::nanf("")), 16);
}

TEST(RenderingTest, TexturesOfImagesNoLongerHeldAreDropped) {
    RenderTestScene world;
    auto& sprite = world.Object("sprite").AddComponent<SpriteRenderer>();
    sprite.SetSprite(RenderTestScene::Solid(kWhite));
    sprite.SetSize({1, 1});
    world.Frame();
    size_t held = world.device().cachedTextures();
    EXPECT_GE(held, 1u);
    // The test kept no reference to the image, so this lets go of it. The count is read after
    // another frame has run.
    sprite.SetSprite(nullptr);
    world.Frame();
    EXPECT_EQ(world.device().cachedTextures(), held - 1);
}

// Sprites that settle together get their exact-size textures one a frame, each image giving up the texture it
// was drawn from until then, so that a screenful of both is never held at once.
TEST(RenderingTest, SettledSpritesGetExactTexturesOneAFrameInPlaceOfTheirOwn) {
    RenderTestScene world;
    // Three images of their own, 2 units wide and 3 apart, so that none covers another and each
    // needs its own exact texture.
    for (const auto& [name, x] : {std::pair{"left", -3.0f}, {"middle", 0.0f}, {"right", 3.0f}}) {
        auto& sprite = world.Object(name, {x, 0, 0}).AddComponent<SpriteRenderer>();
        sprite.SetSprite(RenderTestScene::Solid(kWhite));
        sprite.SetSize({2, 2});
    }
    world.Frame();
    // The baseline: textures held while the sprites are still drawn from their first ones. An
    // exact texture has to replace one of these, so the number must stay the same.
    const size_t held = world.device().cachedTextures();
    const int64_t first = world.device().stats().resamples;
    int64_t made = first;
    for (int frame = 2; frame <= 40; ++frame) {
        world.Frame();
        const int64_t now = world.device().stats().resamples;
        // Resamples are counted over the device's life, so the difference from the last frame is
        // what this frame made.
        EXPECT_LE(now - made, 1) << "frame " << frame << " made more than one exact texture";
        EXPECT_EQ(world.device().cachedTextures(), held) << "frame " << frame << " holds two textures of an image";
        made = now;
    }
    // Together with the limit above, this shows that the work is spread out and not left undone.
    EXPECT_EQ(made - first, 3) << "every sprite has its exact texture by now";
}

TEST(RenderingTest, ScreenshotsArePngsOfTheFrame) {
    RenderTestScene world;
    auto& sprite = world.Object("sprite").AddComponent<SpriteRenderer>();
    sprite.SetSprite(RenderTestScene::Solid(kRed));
    sprite.SetSize({2, 2});
    world.Frame();
    std::string path = ::testing::TempDir() + "render_test_shot.png";
    world.render().SaveScreenshot(path);
    SDL_Surface* read = IMG_Load(path.c_str());
    // Stops the test here on failure, since the lines below read through the pointer.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->w, RenderTestScene::kWidth);
    EXPECT_EQ(read->h, RenderTestScene::kHeight);
    SDL_FreeSurface(read);
    // A folder that doesn't exist makes the write fail, which must be reported by an exception and
    // not passed over.
    EXPECT_THROW(world.render().SaveScreenshot("/nonexistent-folder/shot.png"), GameError);
}

// A picture that states its size is taken at its word; one that doesn't, or states it in units we don't read, is
// measured by rasterising it.
TEST(RenderingTest, AnSvgsSizeIsTheOneItStatesOrElseTheOneItDrawsAt) {
    // Starts with the bracket that closes the root tag, so each case below is a tag left open up
    // to that point. The shape itself is 20 × 10: a result of 30 × 12 can only come from the
    // stated size.
    const std::string shape = R"(><rect width="20" height="10" fill="#00ff00"/></svg>)";
    struct Case {
        std::string root;
        glm::ivec2 size;
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="12")", {30, 12}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="30px" height="12px")", {30, 12}},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10")", {20, 10}},
        {"<?xml version=\"1.0\"?>\n<svg width=\"30\" height=\"12\"", {30, 12}},
        {"<!DOCTYPE svg>\n<svg width=\"30\" height=\"12\"", {30, 12}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Image::FromSvg(c.root + shape)->size(), c.size) << c.root;
    }
}

// Provided by the leak checker of sanitizer builds only.
extern "C" void __lsan_disable() __attribute__((weak));
// Both are weak, so the program links without a definition. Their addresses are then null, which
// is why they are tested before each call.
extern "C" void __lsan_enable() __attribute__((weak));

// Only a size stated the plain way is taken without rasterising: these look sized at a glance, but would draw
// at no size at all.
TEST(RenderingTest, AnSvgThatOnlySeemsToStateItsSizeFailsToLoad) {
    // A search for the first width and height would take 10 × 10 from both: once from a root that
    // is followed by a second one of no size, once from inside a comment.
    const std::string sources[] = {
        R"(<svg width="10" height="10"></svg><svg width="0" height="0"></svg>)",
        R"(<!-- <svg width="10" height="10"> --><svg></svg>)",
    };
    // SDL_image keeps the parsed picture when it finds no size in it: those bytes are the library's to lose.
    if (__lsan_disable != nullptr) {
        // Has to be paired with the enable below, or leaks in later tests would go unreported.
        // EXPECT_THROW catches what the loop throws, so the enable is reached.
        __lsan_disable();
    }
    for (const std::string& source : sources) {
        EXPECT_THROW(Image::FromSvg(source, "seems.svg"), GameError) << source;
    }
    if (__lsan_enable != nullptr) {
        __lsan_enable();
    }
}

TEST(RenderingTest, BrokenImageAndFontFilesFailToLoadNamingTheFile) {
    std::string garbage = ::testing::TempDir() + "garbage.png";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(garbage) << "not a picture";
    std::string badSvg = ::testing::TempDir() + "garbage.svg";
    // (A truncated tag would do too, but the SVG parser leaks a few bytes on one.)
    std::ofstream(badSvg) << "no vector art here";
    // A bad bitmap, a bad vector file and a missing file take different ways to fail, but each
    // error must carry the path.
    for (const std::string& file : {garbage, badSvg, std::string("/nonexistent.png")}) {
        try {
            Image::LoadFile(file);
            // Reached only if loading did not throw; the remaining files are still tried.
            ADD_FAILURE() << file;
        } catch (const GameError& error) {
            EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Font::LoadFile(garbage), GameError);
    EXPECT_THROW(Font::LoadFile("/nonexistent.otf"), GameError);
}

TEST(TrailRendererTest, RemembersWhereItWasForItsTimeAndDrawsARibbon) {
    RenderTestScene world;
    GameObject& comet = world.Object("comet", {-5, 0, 0});
    auto& trail = comet.AddComponent<TrailRenderer>();
    for (int i = 0; i < 20; ++i) {
        // Half a unit a frame, from -5 to 4.5 over 20 frames, so the trail has some 95 pixels to
        // cover along row 50.
        comet.transform().SetPosition({-5 + 0.5f * static_cast<float>(i), 0, 0});
        world.Frame();
    }
    EXPECT_GT(trail.positionCount(), 10u);
    Picture frame = world.Frame();
    EXPECT_GT(RenderTestScene::LitInRow(frame, 50), 20) << "a ribbon behind the comet";
    // A second without moving outlasts the remembered positions, and standing still must not pile
    // up new ones.
    world.engine().RunFrames(60);
    EXPECT_EQ(trail.positionCount(), 1u) << "only where it stands now, once it stood still";
    // No frame runs between this and the count, as one could record the present position again.
    trail.Clear();
    EXPECT_EQ(trail.positionCount(), 0u);
}

// Gives each test a fresh world with its own engine. Make() adds a particle system whose settings
// the test changes before Play(), and Simulate() then moves time on by hand, so that counts can be
// checked at exact moments.
class ParticleTest : public ::testing::Test {
protected:
    ParticleSystem& Make() {
        auto& particles = _world.Object("particles").AddComponent<ParticleSystem>();
        return particles;
    }
    RenderTestScene _world;
};

TEST_F(ParticleTest, BurstsLiveTheirLifetimeUnderGravity) {
    auto& particles = Make();
    ParticleSettings& settings = particles.settings();
    settings.looping = false;
    // Without continuous emission the counts below come from the two bursts alone.
    settings.rateOverTime = 0;
    settings.bursts = {{0, 25}, {0.5f, 5}};
    settings.lifetime = {1, 1};
    settings.speed = {2, 2};
    settings.gravity = {0, -10};
    particles.Play();
    EXPECT_EQ(particles.particleCount(), 25u) << "a burst at 0 is out at once";
    particles.Simulate(0.4f);
    for (const auto& particle : particles.particles()) {
        // After 0.4 seconds gravity has taken 4 from the upward speed. Even a particle shot
        // straight up at 2 is then at -2, below the limit of -1.9.
        EXPECT_LT(particle.velocity.y, 2.0f - 3.9f) << "gravity pulls down";
    }
    // The clock now stands at 0.6, past the second burst at 0.5, and the first 25 have not reached
    // their second yet: 25 + 5 = 30.
    particles.Simulate(0.2f);
    EXPECT_EQ(particles.particleCount(), 30u);
    // At 1.1 seconds the first burst is over its lifetime, while the second is only 0.6 old.
    particles.Simulate(0.5f);
    EXPECT_EQ(particles.particleCount(), 5u) << "the first burst lived its second";
    EXPECT_FALSE(particles.isEmitting());
    EXPECT_TRUE(particles.isPlaying()) << "while particles are out";
    // At 2.1 seconds the last five are gone as well, and with nothing left to emit the system
    // stops by itself.
    particles.Simulate(1.0f);
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(ParticleTest, ContinuousEmissionKeepsItsRateAndItsCap) {
    auto& particles = Make();
    ParticleSettings& settings = particles.settings();
    settings.rateOverTime = 30;
    // Far longer than the 3 seconds simulated, so no particle dies and the count shows emission
    // alone.
    settings.lifetime = {10, 10};
    settings.duration = 2;
    particles.Play();
    for (int i = 0; i < 60; ++i) {
        particles.Simulate(1.0f / 60.0f);
    }
    // 30 a second for 60 steps of a sixtieth; one particle of leeway, as the steps add up with
    // rounding.
    EXPECT_NEAR(static_cast<int>(particles.particleCount()), 30, 1);
    // Lowered while the system plays. Two more seconds would bring the count to 90, so it must
    // stop exactly at 40. By then the duration of 2 has passed too, and looping has to carry on.
    settings.maxParticles = 40;
    for (int i = 0; i < 120; ++i) {
        particles.Simulate(1.0f / 60.0f);
    }
    EXPECT_EQ(particles.particleCount(), 40u);
    EXPECT_TRUE(particles.isEmitting()) << "a looping system goes on";
    particles.Stop(true);
    EXPECT_EQ(particles.particleCount(), 0u);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
    auto& particles = Make();
    particles.settings().bursts = {{0, 5}};
    particles.settings().speed = {1, 4};
    auto positions = [&] {
        // The seed has to be set before Play(), which already lets out the burst at time 0.
        // Stop(true) clears the particles of the run before, or the second list would hold them
        // too.
        Random::InitState(42);
        particles.Stop(true);
        particles.Play();
        particles.Simulate(0.5f);
        std::vector<glm::vec3> at;
        for (const auto& particle : particles.particles()) {
            at.push_back(particle.position);
        }
        return at;
    };
    // Compares exact floats, not near ones: the same seed and the same steps must repeat to the
    // bit.
    EXPECT_EQ(positions(), positions());
}

TEST_F(ParticleTest, ParticlesAreDrawnAsDiscs) {
    auto& particles = Make();
    // Without speed the single particle stays at the origin, the centre of the frame.
    particles.settings().speed = {0, 0};
    particles.settings().size = {2, 2};
    particles.settings().bursts = {{0, 1}};
    particles.settings().rateOverTime = 0;
    particles.Play();
    Picture frame = _world.Frame();
    EXPECT_NE(RenderTestScene::Rgb(frame, 100, 50), 0u);
    // The disc is 20 pixels across. This point is some 14 pixels from the centre, beyond its
    // radius of 10.
    EXPECT_EQ(RenderTestScene::Rgb(frame, 110, 60), 0u) << "the corner of its square stays clear";
}

}  // namespace
}  // namespace engine
