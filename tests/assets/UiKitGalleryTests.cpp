/*
 * Draws the gallery scene once and probes single pixels, checking that each piece's colour falls
 * in a range for its family instead of comparing whole pictures. SetUp prepares the global
 * settings, assembles an offscreen engine and runs the scene; ColourAt turns a place on a piece
 * into a pixel of the captured picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/OffscreenEngine.h"
#include "support/Pixels.h"

namespace clamber {
namespace {

using clamber::testing::AssetsFolder;
using clamber::testing::Rgb;
using clamber::testing::Split;

// The kit's gallery scene, drawn offscreen at 1920×1080 as `clamber --scene scenes/dev/ui_kit` shows it: it
// names pieces by address, so a renamed or broken piece shows up here.
class UiKitGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes();
        engine::LoadLayersFile(AssetsFolder() + "layers.json");
        engine::Localization::Current().LoadTerms(AssetsFolder() + "localization/terms.csv");
        // The size must agree with the 1080 that ColourAt uses to turn the y axis over.
        engine::Display::Current().SetSize({1920, 1080});
        engine::Text::SetDefaultFont(engine::Font::LoadFile(AssetsFolder() + "fonts/Inter-SemiBold.otf"));
        engine::AssembledEngine parts = engine::AssembleEngine(_engine, testing::OffscreenOptions("ui kit"));
        _render = parts.render;
        // The scene belongs to the engine's scene list; this is only a pointer to it.
        _scene = &engine::LoadSceneFile(_engine.scenes(), parts.content->catalogue().Find("scenes/dev/ui_kit")->file,
                                        "ui_kit", parts.content);
        _scene->Run();
        _engine.RunFrames(2);
    }
    // The default font is shared by all texts in the process, so it is cleared to keep it from
    // reaching later tests.
    void TearDown() override { engine::Text::SetDefaultFont(nullptr); }

    // The colour drawn at a point of an object's rectangle (0..1 across it, from its lower left).
    Rgb ColourAt(const engine::Picture& picture, const std::string& idPath, glm::vec2 at) {
        // EXPECT and a black result are used because a fatal assertion cannot stand in a function
        // that returns a value. Black fails every probe below, so a missing piece cannot pass by
        // accident.
        engine::GameObject* object = _scene->FindByIdPath("kit/safe/" + idPath);
        EXPECT_NE(object, nullptr) << idPath;
        if (object == nullptr) {
            return {0, 0, 0};
        }
        engine::UiRect bounds = object->GetComponent<engine::RectTransform>()->WorldBounds();
        glm::vec2 world = bounds.min + bounds.size * at;
        // World y runs up and picture rows run down. A rectangle at (100, 200) of size (300, 100)
        // probed at (0.5, 0.1) gives world (250, 210), which is pixel (250, 870).
        return Split(picture.At(static_cast<int>(world.x), static_cast<int>(1080.0f - world.y)));
    }

    engine::Engine _engine;
    engine::RenderSystem* _render = nullptr;
    engine::Scene* _scene = nullptr;
};

TEST_F(UiKitGalleryTest, PiecesAreDrawnInTheirFamiliesColours) {
    engine::Picture picture = _render->Capture();
    struct Probe {
        const char* idPath;
        glm::vec2 at;
        // A plain function pointer is enough because the lambdas capture nothing.
        bool (*test)(Rgb);
        const char* what;
    };
    // The ranges leave room for shading: the info toast accepts (40, 50, 90), since 90 is more
    // than 40 + 30, but refuses an even dark grey.
    const Probe probes[] = {
        {"buttons/button_orange",
         {0.08f, 0.5f},
         [](Rgb c) { return c.r > 200 && c.g > 100 && c.g < 170 && c.b < 90; },
         "the orange main button"},
        {"toasts/toast_red",
         {0.5f, 0.1f},
         [](Rgb c) { return c.r > 180 && c.g < 110 && c.b < 110; },
         "the refusal toast"},
        {"toasts/toast_green", {0.5f, 0.1f}, [](Rgb c) { return c.g > 150 && c.r < 120; }, "the success toast"},
        {"toasts/toast_info",
         {0.5f, 0.1f},
         [](Rgb c) { return c.r < 70 && c.g < 80 && c.b > c.r + 30; },
         "the info toast"},
        {"boosters/shield", {0.5f, 0.5f}, [](Rgb c) { return c.g > 150 && c.b > 150 && c.r < 120; }, "the teal shield"},
        {"rewards/star_big_gold",
         {0.5f, 0.5f},
         [](Rgb c) { return c.r > 220 && c.g > 150 && c.b < 90; },
         "a gold star"},
        {"level_cards/locked",
         {0.1f, 0.5f},
         [](Rgb c) { return c.r > 170 && c.r < 215 && c.b > c.r; },
         "a locked card"},
    };
    for (const Probe& probe : probes) {
        Rgb c = ColourAt(picture, probe.idPath, probe.at);
        EXPECT_TRUE(probe.test(c)) << probe.what << " at " << probe.idPath << " is (" << c.r << ", " << c.g << ", "
                                   << c.b << ")";
    }
}

}  // namespace
}  // namespace clamber
