/*
 * Loads the gallery scene into a whole offscreen engine and checks it from outside, by reading
 * pixels back and by pushing pointer and key input. SetUp fills the process-wide state first
 * (layers, terms, language, display size, default font), then assembles the engine, loads the
 * scene and runs one frame. The tests find a widget by its path, turn a point of its rectangle
 * into a window pixel, and use that pixel both for sampling colours and for touching. Input is
 * queued and only shows its effect once a frame has run, so each push is followed by one before
 * anything is checked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Display.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGallery.h"
#include "engine/ui/UiTypes.h"
#include "support/OffscreenEngine.h"
#include "support/Pixels.h"

namespace engine {
namespace {

using clamber::testing::AssetsFolder;
using clamber::testing::Rgb;
using clamber::testing::Split;

// The widget gallery as the game would show it, drawn offscreen at 1920×1080 and touched like a player would.
class UiGallerySmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Types, layers, terms, language, display size and font are all set before the scene is
        // loaded, so its objects find them from the start.
        RegisterEngineTypes();
        LoadLayersFile(AssetsFolder() + "layers.json");
        Localization::Current().LoadTerms(AssetsFolder() + "localization/terms.csv");
        Localization::Current().SetCurrentLanguage("English");
        Display::Current().SetSize({1920, 1080});
        Text::SetDefaultFont(Font::LoadFile(AssetsFolder() + "fonts/Inter-SemiBold.otf"));
        AssembledEngine parts = AssembleEngine(_engine, clamber::testing::OffscreenOptions("ui gallery"));
        _window = parts.window;
        _render = parts.render;
        _catalogue = parts.content;
        _scene = &LoadSceneFile(_engine.scenes(), _catalogue->catalogue().Find("scenes/dev/ui_gallery")->file,
                                "gallery", _catalogue);
        _scene->Run();
        // One frame before the test body, so that there is a laid out and drawn picture to capture
        // or touch.
        Frames(1);
    }
    void TearDown() override {
        // The language and the default font belong to no fixture object and would carry over into
        // the next test. A test that stops while the texts are Russian is put right here too.
        Localization::Current().SetCurrentLanguage("English");
        Text::SetDefaultFont(nullptr);
    }

    void Frames(int count) { _engine.RunFrames(count); }
    // The window pixel at a point of an object's rectangle (0..1 across it, from its lower left).
    glm::vec2 PixelOf(std::string_view idPath, glm::vec2 at = {0.5f, 0.5f}) {
        GameObject* object = _scene->FindByIdPath(std::string("gallery/safe/") + std::string(idPath));
        EXPECT_NE(object, nullptr) << idPath;
        UiRect bounds = object->GetComponent<RectTransform>()->WorldBounds();
        glm::vec2 world = bounds.min + bounds.size * at;
        // World y grows upwards and picture rows grow downwards, hence the flip: a point at world
        // y 1060 is in row 20. The 1080 must match the display height given in SetUp, with one
        // world unit to a pixel.
        return {world.x, 1080.0f - world.y};
    }
    Rgb ColourAt(const Picture& picture, glm::vec2 pixel) {
        return Split(picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
    }
    void Tap(glm::vec2 at) {
        // Press and release get a frame each. The second frame has already run on return, so
        // callers can check the outcome or capture straight away.
        _engine.input().PushPointer(PointerPhase::Down, 0, at);
        Frames(1);
        _engine.input().PushPointer(PointerPhase::Up, 0, at);
        Frames(1);
    }
    // Pixels of an object's rectangle that differ between two pictures.
    int Differences(const Picture& a, const Picture& b, std::string_view idPath) {
        // After the flip, the rectangle's upper left (0, 1) has the smallest pixel x and y and its
        // lower right (1, 0) the largest, so both loops count upwards. Taking (0, 0) and (1, 1)
        // instead would leave the row loop empty.
        glm::vec2 low = PixelOf(idPath, {0, 1});
        glm::vec2 high = PixelOf(idPath, {1, 0});
        int count = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                count += a.At(x, y) != b.At(x, y) ? 1 : 0;
            }
        }
        return count;
    }
    template <class Test>
    int Count(const Picture& picture, std::string_view idPath, Test test) {
        glm::vec2 low = PixelOf(idPath, {0, 1});
        glm::vec2 high = PixelOf(idPath, {1, 0});
        int count = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                count += test(Split(picture.At(x, y))) ? 1 : 0;
            }
        }
        return count;
    }

    // The game's own catalogue, so the gallery is tested exactly as the game loads it.
    Engine _engine;
    // This pointer and the three below are null until SetUp fills them, and the fixture deletes
    // none of them.
    ContentSystem* _catalogue = nullptr;
    Window* _window = nullptr;
    RenderSystem* _render = nullptr;
    Scene* _scene = nullptr;
};

// These tests take bands of colour rather than exact values, leaving room for shading and smoothed
// edges. The bands are not all exclusive: (210, 100, 80) passes both Orange and Red.
bool Orange(Rgb c) {
    return c.r > 200 && c.g > 90 && c.g < 170 && c.b < 90;
}
bool Green(Rgb c) {
    return c.g > 150 && c.r < 120 && c.b < 140;
}
bool Red(Rgb c) {
    return c.r > 190 && c.g < 120 && c.b < 120;
}
bool White(Rgb c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}
bool Navy(Rgb c) {
    return c.r < 80 && c.g < 90 && c.b > 50 && c.b < 130;
}

TEST_F(UiGallerySmokeTest, EveryWidgetIsDrawnWhereItsLayoutPutsIt) {
    Picture picture = _render->Capture();
    ASSERT_EQ(picture.size, glm::ivec2(1920, 1080));
    // Twenty rows above the bottom edge, in the middle of the width. The tolerance of 3 accepts a
    // red of 204 to 210 and a blue of 242 to 248.
    Rgb sky = ColourAt(picture, {960, 1060});
    EXPECT_NEAR(sky.r, 0xCF, 3);
    EXPECT_NEAR(sky.b, 0xF5, 3);
    EXPECT_TRUE(Orange(ColourAt(picture, PixelOf("controls/play", {0.1f, 0.5f}))));
    EXPECT_TRUE(Green(ColourAt(picture, PixelOf("controls/get", {0.1f, 0.5f}))));
    EXPECT_TRUE(Red(ColourAt(picture, PixelOf("controls/danger", {0.1f, 0.5f}))));
    EXPECT_GT(Count(picture, "controls/play/label", White), 200) << "the button's label is drawn";
    EXPECT_GT(Count(picture, "title", Navy), 500) << "the title is drawn in navy";
    // Red is the channel that tells: the same point of `controls/get` has just passed Green, so
    // its red is under 120, and a light panel behind a see-through button raises it clearly.
    Rgb dimmed = ColourAt(picture, PixelOf("controls/disabled/button", {0.1f, 0.5f}));
    Rgb full = ColourAt(picture, PixelOf("controls/get", {0.1f, 0.5f}));
    EXPECT_GT(dimmed.r, full.r + 40) << "the half-transparent group shows the panel through";
    EXPECT_TRUE(White(ColourAt(picture, PixelOf("cards/card5", {0.2f, 0.2f})))) << "grid cards are laid out";
    EXPECT_TRUE(White(ColourAt(picture, PixelOf("list/viewport/content/row0", {0.05f, 0.5f}))));
    EXPECT_GT(Count(picture, "fills/coins", Orange), 50) << "an inline coin icon";
    // The list's rows below the viewport are clipped: the panel's cream shows under its lower edge.
    Rgb belowViewport = ColourAt(picture, PixelOf("list", {0.5f, 0.01f}));
    EXPECT_FALSE(White(belowViewport));
}

TEST_F(UiGallerySmokeTest, RadialFillSweepsRound) {
    // Three seconds a turn from the top, clockwise: after 1.2 s, 40 % of a turn covers the right side only.
    _engine.RunFrame(71.0f / 60.0f);
    Picture early = _render->Capture();
    // The two points lie near the ring's edges at mid height: the right one is passed after a
    // quarter of a turn, the left one after three quarters. At 40 % only the right one is filled.
    EXPECT_TRUE(Orange(ColourAt(early, PixelOf("fills/ring", {0.955f, 0.5f}))));
    EXPECT_FALSE(Orange(ColourAt(early, PixelOf("fills/ring", {0.045f, 0.5f}))));
    // Now at 2.7 s, which is 90 % of a turn and so beyond the left point.
    _engine.RunFrame(1.5f);
    Picture late = _render->Capture();
    EXPECT_TRUE(Orange(ColourAt(late, PixelOf("fills/ring", {0.045f, 0.5f})))) << "past three quarters";
}

TEST_F(UiGallerySmokeTest, ListScrollsUnderTheFinger) {
    auto* scroll = _scene->FindByIdPath("gallery/safe/list/viewport")->GetComponent<ScrollRect>();
    Picture before = _render->Capture();
    const glm::vec2 start = PixelOf("list/viewport", {0.5f, 0.3f});
    _engine.input().PushPointer(PointerPhase::Down, 0, start);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Rows count downwards, so subtracting from y moves the finger up. Ten steps of 30 pixels
        // with a frame after each make a drag of 300 spread over time, which gives the list a
        // speed to keep.
        _engine.input().PushPointer(PointerPhase::Move, 0, start - glm::vec2(0, 30.0f * i));
        Frames(1);
    }
    _engine.input().PushPointer(PointerPhase::Up, 0, start - glm::vec2(0, 300));
    Frames(1);
    // The finger went up 300 pixels; asking for more than 250 leaves some slack in how much of the
    // drag reaches the content.
    EXPECT_GT(scroll->content()->anchoredPosition().y, 250.0f);
    EXPECT_GT(scroll->velocity().y, 0.0f) << "flung, it keeps going";
    Picture moved = _render->Capture();
    EXPECT_GT(Differences(before, moved, "list/viewport"), 5000) << "the rows are drawn where they went";
    EXPECT_FALSE(White(ColourAt(moved, PixelOf("list", {0.05f, 0.995f})))) << "rows above the viewport are clipped";
}

TEST_F(UiGallerySmokeTest, ToggleAndValueFollowEachOther) {
    auto* gallery = _scene->FindByIdPath("gallery")->GetComponent<UiGallery>();
    auto* toggle = _scene->FindByIdPath("gallery/safe/controls/toggle_row/toggle")->GetComponent<Toggle>();
    auto* value = _scene->FindByIdPath("gallery/safe/controls/toggle_row/value")->GetComponent<Text>();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(value->text(), "On");
    // The value goes from true to false through the toggle, then back to true through the flip
    // button, so each direction of the link is checked by a change that starts at the other end.
    Tap(PixelOf("controls/toggle_row/toggle"));
    EXPECT_FALSE(gallery->value().Value()) << "the toggle sets the value";
    EXPECT_EQ(value->text(), "Off");
    Tap(PixelOf("controls/flip"));
    EXPECT_TRUE(toggle->isOn()) << "the value sets the toggle";
}

TEST_F(UiGallerySmokeTest, LanguageButtonSwitchesTextsToRussianAndBack) {
    auto* play = _scene->FindByIdPath("gallery/safe/controls/play/label")->GetComponent<Text>();
    Picture english = _render->Capture();
    Tap(PixelOf("controls/language"));
    EXPECT_EQ(play->text(), "Играть");
    Picture russian = _render->Capture();
    EXPECT_GT(Differences(english, russian, "controls/play/label"), 100) << "the new words are drawn";
    // Depends on the tap above having left the pointer over the language button: Space presses
    // that same button again, which turns the language back to English.
    _engine.input().PushKey(Key::Space, true);
    Frames(1);
    _engine.input().PushKey(Key::Space, false);
    Frames(1);
    EXPECT_EQ(play->text(), "Play") << "Space taps where the pointer is";
}

TEST_F(UiGallerySmokeTest, BackKeyQuitsTheGallery) {
    // Pressing is enough, with no release. The test runs its frames itself, so the request can
    // simply be read afterwards.
    _engine.input().PushKey(Key::Escape, true);
    Frames(1);
    EXPECT_TRUE(_engine.quitRequested());
}

}  // namespace
}  // namespace engine
