/*
 * Checks UI widgets by building small canvases in code, touching them with simulated pointer input
 * and reading back their state, bounds or generated triangles. The pointer helpers run a frame for
 * each event, so state can be read right after them, while sizes and meshes need a Layout() call
 * first. Images are judged by the area and coverage of their mesh rather than by pixels. The
 * default font and the current language are shared beyond one test, so the text fixtures set them
 * on construction and reset them on destruction.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <ostream>

#include <cmath>

#include "UiTestWorld.h"
#include "engine/core/Time.h"
#include "engine/localization/Localization.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMesh.h"

namespace engine::testing {
namespace {

// The middle of the 1920x1080 screen. Pointer y (down) and canvas y (up) agree here, as 1080 - 540
// = 540, so a rectangle centred by MakeRect is hit without converting.
constexpr glm::vec2 kCentre{960, 540};

// Setting all bits of an ARGB pixel gives opaque white. The mesh tests read no pixels; the size
// counts where a border becomes texture coordinates, such as 16 of 64 giving 0.25.
std::shared_ptr<Image> BlankImage(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xFFFFFFFFu);
    return Image::FromSurface(surface);
}

// Adds half the absolute cross product of two edges for each triangle, so winding doesn't matter:
// (0,0), (4,0), (0,2) gives |4 * 2 - 0 * 0| / 2 = 4. Overlapping triangles count twice, so an
// overlap shows up as too large a sum.
float MeshArea(const UiMesh& mesh) {
    float area = 0;
    const auto& p = mesh.positions();
    const auto& i = mesh.indices();
    // Compares k + 2 with the size because size() - 2 would wrap round on an empty index list; an
    // empty mesh simply has area 0.
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        glm::vec2 a = p[i[k]], b = p[i[k + 1]], c = p[i[k + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

TEST_F(UiTestWorld, ToggleFlipsOnTapAndReportsOnlyChanges) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas.rectTransform(), "toggle", {200, 100});
    rect.gameObject().AddComponent<UiImage>();
    auto& toggle = rect.gameObject().AddComponent<Toggle>();
    std::vector<bool> changes;
    // The callback writes to a local by reference, so the subscription must not outlive this test
    // body.
    auto subscription = toggle.OnValueChanged().Subscribe([&](const bool& on) { changes.push_back(on); });
    Tap(kCentre);
    EXPECT_TRUE(toggle.isOn());
    toggle.SetIsOn(true);
    Tap(kCentre);
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "setting the value it has publishes nothing";
    toggle.SetInteractable(false);
    // The toggle is off by now, so a tap that got through would turn it on.
    Tap(kCentre);
    EXPECT_FALSE(toggle.isOn()) << "a non-interactable toggle doesn't flip";
    subscription.Dispose();
}

TEST_F(UiTestWorld, ToggleShowsTheGraphicOfItsState) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas.rectTransform(), "switch", {200, 100});
    auto& on = MakeRect(rect, "on", {50, 50}).gameObject().AddComponent<UiImage>();
    auto& off = MakeRect(rect, "off", {50, 50}).gameObject().AddComponent<UiImage>();
    auto& toggle = rect.gameObject().AddComponent<Toggle>();
    // Handing over the graphics must apply the current state at once: the checks below run no
    // frame in between.
    toggle.SetGraphics(&on, &off);
    EXPECT_FALSE(on.enabled());
    EXPECT_TRUE(off.enabled());
    // Skipping the notification must not skip the swap of graphics.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(on.enabled());
    EXPECT_FALSE(off.enabled());
}

TEST_F(UiTestWorld, PressedButtonTintsAndSinksWithoutMovingItsTapArea) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas.rectTransform(), "button", {200, 100});
    auto& image = rect.gameObject().AddComponent<UiImage>();
    auto& button = rect.gameObject().AddComponent<Button>();
    // Canvas y points up, so -6 sinks the button by 6.
    button.SetPressedOffset({0, -6});
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    colors.fadeDuration = 0.1f;
    button.SetColors(colors);
    int clicks = 0;
    auto subscription = button.OnClick().Subscribe([&](const Unit&) { ++clicks; });
    // Paused: feedback runs on real time all the same.
    Time::SetTimeScale(0);
    Down(kCentre);
    EXPECT_EQ(rect.visualOffset(), glm::vec2(0, -6)) << "sinks at once";
    // Down has already run one frame, so these make seven: 7 / 60 = 0.117 s, just past the 0.1 s
    // fade.
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_NEAR(image.tint().r, 0.5f, 1e-4f) << "faded to the pressed tint within its fade time";
    Layout();
    // 200x100 around (960, 540) spans 860..1060 and 490..590. A tap area that followed the visual
    // offset would start at 484 instead of 490.
    EXPECT_TRUE(BoundsNear(rect.WorldBounds(), {860, 490}, {1060, 590})) << "the tap area stays put";
    // Pointer y points down, so +45 is towards the lower edge: 1080 - 585 = 495 in canvas space, 5
    // above the edge at 490.
    Up(kCentre + glm::vec2(0, 45));
    EXPECT_EQ(clicks, 1) << "released near its lower edge, still on it";
    EXPECT_EQ(rect.visualOffset(), glm::vec2(0, 0));

    rect.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    // Ten frames are 0.167 s, enough for the 0.1 s fade to the disabled colour to finish.
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(button.currentState(), SelectionState::Disabled) << "a group can switch its controls off";
    EXPECT_NEAR(image.tint().a, colors.disabledColor.a, 1e-4f);
    // The fixture doesn't restore the time scale, so the test has to do it before it ends.
    Time::SetTimeScale(1);
    subscription.Dispose();
}

// One row of the fill table. In the 0..1 space y points up, so 0.9 is near the top edge.
struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    float area;  // share of the rectangle covered
    // A point (in the rectangle's 0..1 space) that must be covered (none if negative) and one that must not be.
    glm::vec2 inside, outside;
};
// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of as raw bytes.
void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillTest : public UiTestWorld, public ::testing::WithParamInterface<FillCase> {};

// A point is in a triangle when it isn't on different sides of its edges. For (0,0), (4,0), (0,4)
// the point (1,1) gives 4, 8, 4 and is inside; (5,1) gives 4, -8, 20 and is outside. Either
// winding works, and a point on an edge counts as covered because 0 is neither sign.
bool Covers(const UiMesh& mesh, glm::vec2 point) {
    const auto& p = mesh.positions();
    const auto& i = mesh.indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        glm::vec2 a = p[i[k]], b = p[i[k + 1]], c = p[i[k + 2]];
        auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 w) {
            return (v.x - u.x) * (w.y - u.y) - (w.x - u.x) * (v.y - u.y);
        };
        float d1 = side(a, b, point), d2 = side(b, c, point), d3 = side(c, a, point);
        bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) {
            return true;
        }
    }
    return false;
}

TEST_P(FillTest, FilledImageCoversItsShare) {
    const FillCase& c = GetParam();
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas.rectTransform(), "fill", {200, 100});
    auto& image = rect.gameObject().AddComponent<UiImage>();
    image.SetSprite(BlankImage(8, 8));
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    // The rectangle needs its final size before the mesh is built from it.
    Layout();
    UiMesh mesh;
    image.BuildMesh(mesh);
    const UiRect r = rect.rect();
    // Dividing by the full area turns the sum into a share, so the table doesn't depend on the
    // 200x100 size.
    EXPECT_NEAR(MeshArea(mesh) / (r.size.x * r.size.y), c.area, 1e-4f);
    if (c.inside.x >= 0) {
        // The product is per component: {0.2, 0.5} of 200x100 lies 40 right of and 50 above r.min.
        EXPECT_TRUE(Covers(mesh, r.min + c.inside * r.size));
    }
    EXPECT_FALSE(Covers(mesh, r.min + c.outside * r.size));
    for (const glm::vec2& uv : mesh.uvs()) {
        EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(
        FillCase{"HorizontalFromLeft",
                 FillMethod::Horizontal,
                 FillOrigin::Left,
                 true,
                 0.3f,
                 0.3f,
                 {0.2f, 0.5f},
                 {0.4f, 0.5f}},
        FillCase{"HorizontalFromRight",
                 FillMethod::Horizontal,
                 FillOrigin::Right,
                 true,
                 0.3f,
                 0.3f,
                 {0.8f, 0.5f},
                 {0.6f, 0.5f}},
        FillCase{
            "VerticalFromTop", FillMethod::Vertical, FillOrigin::Top, true, 0.4f, 0.4f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // Clockwise from the bottom edge, a quarter turn sweeps the lower left quarter.
        FillCase{"RadialQuarterClockwise",
                 FillMethod::Radial360,
                 FillOrigin::Bottom,
                 true,
                 0.25f,
                 0.25f,
                 {0.2f, 0.3f},
                 {0.8f, 0.3f}},
        FillCase{"RadialQuarterCounterClockwise",
                 FillMethod::Radial360,
                 FillOrigin::Bottom,
                 false,
                 0.25f,
                 0.25f,
                 {0.8f, 0.3f},
                 {0.2f, 0.3f}},
        FillCase{"RadialEighthFromTop",
                 FillMethod::Radial360,
                 FillOrigin::Top,
                 true,
                 0.125f,
                 0.125f,
                 {0.6f, 0.95f},
                 {0.4f, 0.95f}},
        FillCase{"RadialThreeQuarters",
                 FillMethod::Radial360,
                 FillOrigin::Bottom,
                 true,
                 0.75f,
                 0.75f,
                 {0.9f, 0.9f},
                 {0.8f, 0.1f}},
        FillCase{"Empty", FillMethod::Radial360, FillOrigin::Bottom, true, 0.0f, 0.0f, {-1, -1}, {0.5f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTestWorld, SlicedImageKeepsItsCornersAtBorderSize) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas.rectTransform(), "panel", {300, 100});
    auto& image = rect.gameObject().AddComponent<UiImage>();
    image.SetSprite(BlankImage(64, 64));
    image.SetType(ImageType::Sliced);
    image.SetBorder({16, 16, 16, 16});
    Layout();
    UiMesh mesh;
    image.BuildMesh(mesh);
    // Nine quads of two triangles each. An assertion that stops the test, since the vertex checks
    // below rely on this layout.
    ASSERT_EQ(mesh.indices().size(), 9u * 6u);
    // The first quad is the lower left corner: border-sized, reading the texture's lower left quarter.
    const UiRect r = rect.rect();
    EXPECT_EQ(mesh.positions()[0], r.min);
    EXPECT_EQ(mesh.positions()[2], r.min + glm::vec2(16, 16));
    // Texture v points down, so the lower left corner is (0, 1). The border takes 16 / 64 = 0.25
    // of the texture, which puts the inner corner at (0.25, 1 - 0.25).
    EXPECT_EQ(mesh.uvs()[0], glm::vec2(0, 1));
    EXPECT_EQ(mesh.uvs()[2], glm::vec2(0.25f, 0.75f));
    EXPECT_NEAR(MeshArea(mesh), 300.0f * 100.0f, 0.01f);

    // Smaller than its borders: they shrink to fit instead of overlapping.
    rect.SetSizeDelta({20, 20});
    Layout();
    image.BuildMesh(mesh);
    EXPECT_NEAR(MeshArea(mesh), 400.0f, 0.01f);
}

class TextTest : public UiTestWorld {
public:
    TextTest() {
        Text::SetDefaultFont(Font::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/fonts/Inter-SemiBold.otf"));
    }
    // Runs before the base fixture and its engine are destroyed, so the font is let go of while
    // the engine still exists.
    ~TextTest() override { Text::SetDefaultFont(nullptr); }
};

TEST_F(TextTest, FittedTextBoxFollowsItsText) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas.rectTransform(), "label", {10, 10});
    auto& text = rect.gameObject().AddComponent<Text>();
    auto& fitter = rect.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    fitter.SetVerticalFit(FitMode::PreferredSize);
    text.SetText("Play");
    Layout();
    // A copy, because the next layout changes the rectangle it came from.
    const glm::vec2 shortSize = rect.rect().size;
    text.SetText("Play <sprite=0> again");
    Layout();
    const glm::vec2 longSize = rect.rect().size;
    EXPECT_GT(shortSize.x, 20.0f);
    EXPECT_GT(longSize.x, shortSize.x * 2) << "wider with more words and an icon";
    EXPECT_NEAR(longSize.y, shortSize.y, 0.5f) << "one line either way";

    // Wrapped to a fixed width, more text makes the box taller instead.
    fitter.SetHorizontalFit(FitMode::Unconstrained);
    rect.SetSizeDelta({150, 10});
    text.SetText("Недостаточно монет, чтобы купить этот костюм");
    Layout();
    EXPECT_NEAR(rect.rect().size.x, 150.0f, 0.01f);
    EXPECT_GT(rect.rect().size.y, shortSize.y * 2.5f) << "several lines";
}

// Loads a table with the single term "play" in two languages and starts each test in English.
class LocalizedTextTest : public UiTestWorld {
public:
    LocalizedTextTest() {
        Localization::Current().LoadTermsText("key,English,Russian\nplay,Play,Играть\n", "terms.csv");
        Localization::Current().SetCurrentLanguage("English");
    }
    ~LocalizedTextTest() override { Localization::Current().SetCurrentLanguage("English"); }

    LocalizedText& MakeLabel(RectTransform& parent, bool active) {
        RectTransform& rect = MakeRect(parent, "label", {200, 50});
        // Deactivated before the components are added, so a hidden label has never been active
        // with its term set.
        rect.gameObject().SetActive(active);
        rect.gameObject().AddComponent<Text>();
        auto& localized = rect.gameObject().AddComponent<LocalizedText>();
        localized.SetTerm("play");
        return localized;
    }
    // Needs a Text next to the label, as MakeLabel provides; the pointer isn't checked.
    static const std::string& Shown(LocalizedText& label) { return label.gameObject().GetComponent<Text>()->text(); }
};

TEST_F(LocalizedTextTest, TextFollowsTheLanguageWhileShown) {
    Canvas& canvas = MakeCanvas();
    LocalizedText& shown = MakeLabel(canvas.rectTransform(), true);
    EXPECT_EQ(Shown(shown), "Play");
    Localization::Current().SetCurrentLanguage("Russian");
    EXPECT_EQ(Shown(shown), "Играть");

    LocalizedText& hidden = MakeLabel(canvas.rectTransform(), false);
    EXPECT_EQ(Shown(hidden), "") << "nothing is looked up before it is shown";
    // Back to English first, so that the next switch to Russian is a real change, made while both
    // labels are hidden. The first label then holds the outdated "Play" and the second holds
    // nothing.
    Localization::Current().SetCurrentLanguage("English");
    shown.gameObject().SetActive(false);
    Localization::Current().SetCurrentLanguage("Russian");
    hidden.gameObject().SetActive(true);
    shown.gameObject().SetActive(true);
    EXPECT_EQ(Shown(hidden), "Играть") << "shown first after the switch, in the new language";
    EXPECT_EQ(Shown(shown), "Играть") << "a text hidden during the switch catches up when shown again";
}

// A sign in a level is text of the world: the same term follows the language there too.
TEST_F(LocalizedTextTest, ATextOfTheWorldFollowsTheLanguageToo) {
    GameObject& sign = scene->CreateObject("sign");
    auto& text = sign.AddComponent<TextRenderer>();
    // The object has no canvas or Text, so the component has to find the TextRenderer beside it.
    sign.AddComponent<LocalizedText>().SetTerm("play");
    EXPECT_EQ(text.text(), "Play");
    Localization::Current().SetCurrentLanguage("Russian");
    EXPECT_EQ(text.text(), "Играть");
}

}  // namespace
}  // namespace engine::testing
