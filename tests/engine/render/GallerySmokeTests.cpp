/*
 * Runs the complete engine offscreen on a development scene and checks the outcome from outside:
 * captured pixels, rasterisation counters and component state. SetUp assembles the engine and
 * starts the scene anew for each test, and the test then advances it by a chosen number of frames.
 * Exhibits are found by id path and projected through the main camera, so the pixel checks follow
 * an object when it is moved in the scene.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Window.h"
#include "support/OffscreenEngine.h"
#include "support/Pixels.h"

namespace engine {
namespace {

using clamber::testing::AssetsFolder;
using clamber::testing::Rgb;
using clamber::testing::Split;

// The gallery scene as the game would show it, drawn offscreen at 1920×1080.
class GallerySmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Component types and layers are registered before the scene file is read, since loading
        // it has to turn their names into objects. The scene's path comes from the content
        // catalogue, so the engine must be assembled by then.
        RegisterEngineTypes();
        LoadLayersFile(AssetsFolder() + "layers.json");
        AssembledEngine parts = AssembleEngine(_engine, clamber::testing::OffscreenOptions("gallery"));
        _window = parts.window;
        _render = parts.render;
        _catalogue = parts.content;
        _scene = &LoadSceneFile(_engine.scenes(), _catalogue->catalogue().Find("scenes/dev/render_gallery")->file,
                                "gallery", _catalogue);
        _scene->Run();
    }

    // The offset is in world units and is added before projecting. The result is in pixels of a
    // 1920×1080 picture with the fraction cut off, so it fits only captures of that size. It needs
    // the scene running, with a main camera.
    glm::ivec2 PixelOf(std::string_view idPath, glm::vec2 offset = {0, 0}) {
        GameObject* object = _scene->FindByIdPath(idPath);
        EXPECT_NE(object, nullptr) << idPath;
        glm::vec3 world = object->transform().position() + glm::vec3(offset, 0);
        return glm::ivec2(Camera::main()->WorldToScreenPoint(world, {1920, 1080}));
    }

    // How many pixels of a square around `centre` match `test`.
    template <class Test>
    int CountAround(const Picture& picture, glm::ivec2 centre, int radius, Test test) {
        // The square has 2 · radius + 1 pixels a side: a radius of 30 looks at 61 × 61 = 3721, so
        // a limit of 300 asks for about 8 percent of them. Positions outside the picture are
        // skipped and count as no match.
        int count = 0;
        for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
            for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
                if (x >= 0 && y >= 0 && x < picture.size.x && y < picture.size.y && test(Split(picture.At(x, y)))) {
                    ++count;
                }
            }
        }
        return count;
    }

    // The game's own catalogue, so the gallery is tested exactly as the game loads it.
    Engine _engine;
    // Borrowed pointers, filled by SetUp; the fixture deletes none of them.
    ContentSystem* _catalogue = nullptr;
    Window* _window = nullptr;
    RenderSystem* _render = nullptr;
    Scene* _scene = nullptr;
};

TEST_F(GallerySmokeTest, DrawsEveryKindOfExhibitWhereItStands) {
    _engine.RunFrames(30);
    Picture picture = _render->Capture();
    picture.SavePng(::testing::TempDir() + "render_gallery.png");

    ASSERT_EQ(picture.size, glm::ivec2(1920, 1080));
    std::set<uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
    EXPECT_GT(colours.size(), 2000u) << "the frame is nearly flat";

    auto sky = Split(picture.At(40, 20));
    EXPECT_TRUE(sky.g > 180 && sky.b > 170 && sky.r < 160)
        << "turquoise sky at the top: " << sky.r << "," << sky.g << "," << sky.b;
    auto ground = Split(picture.At(960, 1060));
    EXPECT_TRUE(ground.g > ground.r + 30 && ground.g > ground.b) << "green ground at the bottom";

    // The colours are ranges, not exact values, so that shading and slightly blended edges still
    // count.
    auto gold = [](Rgb c) { return c.r > 200 && c.g > 130 && c.g < 225 && c.b < 90; };
    auto brown = [](Rgb c) { return c.r > 120 && c.r < 230 && c.g > 70 && c.g < 160 && c.b < 100 && c.r > c.g + 30; };
    auto violet = [](Rgb c) { return c.b > 180 && c.r > 90 && c.r < 200 && c.g < 150; };
    auto navy = [](Rgb c) { return c.r < 70 && c.g < 80 && c.b > 50 && c.b < 120; };
    EXPECT_GT(CountAround(picture, PixelOf("scale"), 30, gold), 300) << "the star SVG";
    EXPECT_GT(CountAround(picture, PixelOf("shake"), 40, brown), 600) << "the crate PNG";
    EXPECT_GT(CountAround(picture, PixelOf("figure/body"), 30, violet), 800) << "the cut-out figure's body";
    EXPECT_GT(CountAround(picture, PixelOf("title"), 60, navy), 400) << "the title text";
    EXPECT_GT(CountAround(picture, PixelOf("text_ru"), 200, navy), 1500) << "the Russian text";
    EXPECT_GT(CountAround(picture, PixelOf("text_ru"), 200, gold), 100) << "the inline coin and star icons";
}

TEST_F(GallerySmokeTest, UnchangedTextAndArtAreNotRasterisedAgain) {
    // The first frames fill the caches, so that only work repeated in the next ten shows up in the
    // difference.
    _engine.RunFrames(3);
    DeviceStats before = _window->device().stats();
    _engine.RunFrames(10);
    DeviceStats after = _window->device().stats();
    EXPECT_EQ(after.textRasterisations, before.textRasterisations);
    // Tweened sizes may still step to a new size once; static art and text never do.
    EXPECT_LT(after.svgRasterisations - before.svgRasterisations, 10);
}

TEST_F(GallerySmokeTest, AnimatesTheFigureAndPlaysTheLoopAndTheBurst) {
    auto* animator = _scene->FindByIdPath("figure")->GetComponent<Animator>();
    auto* sparks = _scene->FindByIdPath("sparks")->GetComponent<ParticleSystem>();
    auto* music = _scene->FindByIdPath("music")->GetComponent<AudioSource>();
    ASSERT_NE(animator, nullptr);
    _engine.RunFrames(2);
    EXPECT_GT(sparks->particleCount(), 10u);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // Idle plays one and a half loops of 1.4 s before cross-fading to Run (long frames keep the test quick).
    _engine.RunFrames(22, 0.1f);
    EXPECT_EQ(animator->currentStateName(), "Run");
}

}  // namespace
}  // namespace engine
