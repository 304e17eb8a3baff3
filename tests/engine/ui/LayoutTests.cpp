/*
 * Checks where rectangles end up on the screen after a layout pass, from the bare scale factor of
 * a canvas to a whole screen loaded from a scene file. Apart from the scale factor cases, a test
 * builds a small tree under a canvas, gives it anchors, groups or fitters, calls Layout() and
 * compares WorldBounds() with numbers worked out by hand. Those bounds are in screen pixels with y
 * growing upwards, while sizes, offsets, padding and spacing are in canvas units, so the two agree
 * only while the canvas scale is 1. A test that changes something midway calls Layout() again
 * before it reads bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>

#include "UiTestWorld.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::testing {
namespace {

// The expected factor is relative to a 1920×1080 reference. A match of 0 takes the width ratio
// alone, 1 takes the height ratio alone, and values between blend the two.
struct ScaleCase {
    const char* name;
    glm::vec2 screen;
    float match;
    float expected;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// The ratios blend as powers, not as an average: 2400×1080 has the ratios 1.25 and 1, and at match
// 0.5 the factor is sqrt(1.25 * 1), about 1.118, where an average would give 1.125. The tolerance
// of 1e-4 is tight enough to tell these apart. A 0×0 screen has to give 1, so nothing is scaled to
// zero before the screen size is known.
TEST_P(CanvasScaleTest, ScaleBlendsWidthAndHeightRatios) {
    const ScaleCase& c = GetParam();
    EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, {1920, 1080}, c.match), c.expected, 1e-4f);
}

// The lambda turns each case's name into part of the test's name, so names must be unique within
// the suite and made of letters, digits and underscores only. The same goes for the other suites
// here.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(ScaleCase{"Reference", {1920, 1080}, 0.5f, 1.0f},
                                           ScaleCase{"TwiceTheReference", {3840, 2160}, 0.5f, 2.0f},
                                           // A portrait phone: half as wide, twice as tall, the ratios cancel.
                                           ScaleCase{"PortraitOfTheReference", {1080, 1920}, 0.5f, 1.0f},
                                           ScaleCase{"WidePhone", {2400, 1080}, 0.5f, std::sqrt(1.25f)},
                                           ScaleCase{"MatchWidth", {960, 1080}, 0.0f, 0.5f},
                                           ScaleCase{"MatchHeight", {960, 1080}, 1.0f, 1.0f},
                                           ScaleCase{"NoScreenYet", {0, 0}, 0.5f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A corner button, a bar stretched along the bottom and a centred panel, as a screen file would place them.
struct AnchorCase {
    const char* name;
    glm::ivec2 screen;
    // Expected corners in screen pixels, measured from the bottom left of the screen.
    glm::vec2 buttonMin, buttonMax;
    glm::vec2 barMin, barMax;
    glm::vec2 panelMin, panelMax;
};
void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

// The world fixture is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class AnchorTest : public UiTestWorld, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorTest, ElementsKeepTheirAnchoredPlaces) {
    const AnchorCase& c = GetParam();
    SetScreen(c.screen);
    Canvas& canvas = MakeCanvas();
    RectTransform& root = canvas.rectTransform();
    // The last argument places both the anchor and the pivot: with {1, 1} the button's own top
    // right corner sits 20 units in from the screen's. On 1920×1080 its right edge is 1920 - 20 =
    // 1900 and its left edge 1900 - 100 = 1800.
    RectTransform& button = MakeRect(root, "button", {100, 50}, {-20, -20}, {1, 1});
    RectTransform& bar = MakeRect(root, "bar", {-40, 120}, {0, 0}, {0, 0});
    // With the anchors apart on x, the width of -40 is added to the width of the parent: 1920 - 40
    // = 1880, and the centred pivot leaves 20 on either side. On y the anchors coincide, so 120 is
    // a plain height. This has to come before Layout(), as MakeRect gave the bar a single corner
    // anchor.
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    // Without an anchor argument the panel is centred: 960 - 300 = 660 is its left edge on the
    // landscape screen and 540 - 300 = 240 on the portrait one.
    RectTransform& panel = MakeRect(root, "panel", {600, 400});
    Layout();
    EXPECT_TRUE(BoundsNear(button.WorldBounds(), c.buttonMin, c.buttonMax));
    EXPECT_TRUE(BoundsNear(bar.WorldBounds(), c.barMin, c.barMax));
    EXPECT_TRUE(BoundsNear(panel.WorldBounds(), c.panelMin, c.panelMax));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AnchorTest,
    ::testing::Values(
        AnchorCase{
            "Landscape", {1920, 1080}, {1800, 1010}, {1900, 1060}, {20, 0}, {1900, 120}, {660, 340}, {1260, 740}},
        AnchorCase{"Portrait", {1080, 1920}, {960, 1850}, {1060, 1900}, {20, 0}, {1060, 120}, {240, 760}, {840, 1160}},
        // Twice the reference: every canvas unit is two pixels.
        AnchorCase{"LandscapeDoubleDensity",
                   {3840, 2160},
                   {3600, 2020},
                   {3800, 2120},
                   {40, 0},
                   {3800, 240},
                   {1320, 680},
                   {2520, 1480}}),
    [](const auto& info) { return std::string(info.param.name); });

// Insets are turned from display pixels into drawable pixels before they shrink a rectangle. The
// drawable is 2400 wide and the display 1200, so each inset counts double.
TEST_F(UiTestWorld, SafeAreaKeepsElementsOutOfTheInsets) {
    SetScreen({2400, 1080});
    // The display reports its insets in its own pixels; a high-DPI drawable is twice as large.
    Display::Current().SetSize({1200, 540});
    // The order is left, top, right, bottom. Doubled they are 100, 0, 50 and 30, which leaves x
    // from 100 to 2400 - 50 = 2350 and y from 30 to 1080.
    Display::Current().SetInsets(50, 0, 25, 15);
    Canvas& canvas = MakeCanvas();
    RectTransform& safe = MakeRect(canvas.rectTransform(), "safe", {0, 0});
    safe.SetAnchors({0, 0}, {1, 1});
    safe.SetFitSafeArea(true);
    RectTransform& corner = MakeRect(safe, "corner", {100, 100}, {0, 0}, {0, 0});
    RectTransform& background = MakeRect(canvas.rectTransform(), "background", {0, 0});
    background.SetAnchors({0, 0}, {1, 1});
    Layout();
    EXPECT_TRUE(BoundsNear(safe.WorldBounds(), {100, 30}, {2350, 1080}, 0.05f));
    // The scale here is sqrt(1.25), about 1.118, so the 100-unit corner is some 111.8 pixels wide
    // and ends near x = 211.8. The insets are not multiplied by it, as they are already pixels.
    // The irrational scale is also why these checks allow 0.05.
    const float scale = canvas.scaleFactor();
    EXPECT_TRUE(BoundsNear(corner.WorldBounds(), {100, 30}, {100 + 100 * scale, 30 + 100 * scale}, 0.05f))
        << "children anchor to the safe rectangle";
    EXPECT_TRUE(BoundsNear(background.WorldBounds(), {0, 0}, {2400, 1080}, 0.05f)) << "only fitted rectangles shrink";
}

// The transform's position and the anchored position are two views of one place, and a write to
// either must show up in the other.
TEST_F(UiTestWorld, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.rectTransform(), "panel", {200, 100}, {0, 0}, {1, 0});
    Layout();
    // What a move tween does: write the transform's position.
    glm::vec3 at = panel.transform().localPosition();
    // The panel's pivot is its bottom right corner, on the same corner of the canvas, so the shift
    // of (-50, 30) becomes the whole anchored position. The right edge goes from 1920 to 1870 and
    // the bottom from 0 to 30.
    panel.transform().SetLocalPosition(at + glm::vec3(-50, 30, 0));
    Layout();
    EXPECT_EQ(panel.anchoredPosition(), glm::vec2(-50, 30));
    EXPECT_TRUE(BoundsNear(panel.WorldBounds(), {1670, 30}, {1870, 130}));
    // The offset stays relative to the anchor when the screen changes.
    SetScreen({3840, 2160});
    // The scale is now 2, so the offset becomes (-100, 60) pixels and the panel 400×200: its right
    // edge is 3840 - 100 and its left edge 400 further in.
    Layout();
    EXPECT_TRUE(BoundsNear(panel.WorldBounds(), {3840 - 500, 60}, {3840 - 100, 260}));
    panel.SetAnchoredPosition({0, 0});
    // No Layout() comes between the setter and this read, so a setter that only marked the
    // rectangle for the next pass would fail here.
    EXPECT_NEAR(panel.transform().position().x, 3840.0f, 0.01f) << "setting the anchored position moves at once";
}

// The group places the children from the top down, and the fitter then takes the group's preferred
// height for the list itself. The list hangs from its top left corner, so growing moves only its
// bottom edge.
TEST_F(UiTestWorld, VerticalGroupStacksChildrenAndFitterWrapsThem) {
    Canvas& canvas = MakeCanvas();
    RectTransform& list = MakeRect(canvas.rectTransform(), "list", {300, 10}, {0, 0}, {0, 1});
    auto& group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom; the uneven 20 and 5 would expose a swap of the last
    // two.
    group.SetPadding({10, 10, 20, 5});
    group.SetSpacing(10);
    auto& fitter = list.gameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(FitMode::PreferredSize);
    RectTransform& a = MakeRect(list, "a", {100, 100});
    RectTransform& hidden = MakeRect(list, "hidden", {100, 1000});
    // The hidden child sits between two visible ones and is 1000 tall, so counting its height or
    // even just its spacing would shift b and c.
    hidden.gameObject().SetActive(false);
    RectTransform& b = MakeRect(list, "b", {150, 50});
    RectTransform& c = MakeRect(list, "c", {120, 80});
    RectTransform& floating = MakeRect(list, "floating", {40, 40}, {0, 0}, {1, 0});
    floating.gameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    Layout();
    // 20 top + 100 + 10 + 50 + 10 + 80 + 5 bottom; the inactive child and the ignoring one take no room.
    EXPECT_TRUE(BoundsNear(list.WorldBounds(), {0, 1080 - 275}, {300, 1080}));
    EXPECT_TRUE(BoundsNear(a.WorldBounds(), {10, 1080 - 120}, {110, 1060}));
    // The first child ends at 1060 - 100 = 960, the spacing brings the next top to 950, and b's 50
    // units end at 900. Widths stay the children's own, since the group doesn't control them yet.
    EXPECT_TRUE(BoundsNear(b.WorldBounds(), {10, 1080 - 180}, {160, 1080 - 130}));
    EXPECT_TRUE(BoundsNear(c.WorldBounds(), {10, 1080 - 270}, {130, 1080 - 190}));
    // The anchor is the bottom right corner of the fitted list, at (300, 805), so this also shows
    // that the child is placed against the list's new height and not the 10 units it started with.
    EXPECT_TRUE(BoundsNear(floating.WorldBounds(), {260, 805}, {300, 845})) << "placed by its own anchors";

    // Both setters take width first, then height. Widths become 300 - 10 - 10 = 280, while heights
    // stay the children's own.
    group.SetChildControl(true, false);
    group.SetChildForceExpand(true, false);
    Layout();
    EXPECT_NEAR(b.WorldBounds().size.x, 280.0f, 0.01f) << "controlled and expanded widths fill the padding box";

    group.SetReverseArrangement(true);
    Layout();
    EXPECT_NEAR(c.WorldBounds().max().y, 1060.0f, 0.01f) << "reversed, the last child comes first";
}

// Each LayoutSizes is minimum, preferred, flexible, in that order, and describes the width only.
struct FlexCase {
    const char* name;
    float width;
    LayoutSizes first, second;
    float expectedFirst, expectedSecond;
};
void PrintTo(const FlexCase& c, std::ostream* os) {
    *os << c.name;
}

class FlexibleRowTest : public UiTestWorld, public ::testing::WithParamInterface<FlexCase> {};

// The row first gives out preferred widths. Spare room then goes by flexible share: 1000 - 200 =
// 800 splits 1 to 3 into 200 and 600, giving 300 and 700. When room is short the children shrink
// from preferred towards minimum: 150 is halfway between the minimums' 100 and the preferred 200,
// so both get 75. At 60 they stop at 50 each and stick out of the row, and with no flexible share
// 700 of 1000 units stay empty.
TEST_P(FlexibleRowTest, RowSharesItsWidthBySizesAndFlexibility) {
    const FlexCase& c = GetParam();
    Canvas& canvas = MakeCanvas();
    RectTransform& row = MakeRect(canvas.rectTransform(), "row", {c.width, 100});
    auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
    // The group must control the widths, or the children would keep the zero size they are made
    // with.
    group.SetChildControl(true, true);
    RectTransform* children[2];
    const LayoutSizes* sizes[2] = {&c.first, &c.second};
    for (int i = 0; i < 2; ++i) {
        children[i] = &MakeRect(row, "child", {0, 0});
        auto& element = children[i]->gameObject().AddComponent<LayoutElement>();
        element.SetMinSize({sizes[i]->min, 0});
        element.SetPreferredSize({sizes[i]->preferred, 0});
        element.SetFlexible({sizes[i]->flexible, 0});
    }
    Layout();
    EXPECT_NEAR(children[0]->WorldBounds().size.x, c.expectedFirst, 0.01f);
    EXPECT_NEAR(children[1]->WorldBounds().size.x, c.expectedSecond, 0.01f);
    EXPECT_NEAR(children[1]->WorldBounds().min.x, children[0]->WorldBounds().max().x, 0.01f) << "side by side";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FlexibleRowTest,
    ::testing::Values(FlexCase{"SpareSpaceByFlexibleShares", 1000, {0, 100, 1}, {0, 100, 3}, 300, 700},
                      FlexCase{"ShortSpaceShrinksTowardsMinimum", 150, {50, 100, 0}, {50, 100, 0}, 75, 75},
                      FlexCase{"NeverBelowMinimum", 60, {50, 100, 0}, {50, 100, 0}, 50, 50},
                      FlexCase{"RigidChildrenKeepPreferred", 1000, {0, 100, 0}, {0, 200, 0}, 100, 200}),
    [](const auto& info) { return std::string(info.param.name); });

// The cells say where a child is expected to land, whichever corner the filling starts from; row 0
// is always the top one.
struct GridCase {
    const char* name;
    GridCorner corner;
    GridAxis axis;
    GridConstraint constraint;
    int count;
    // Cell column and row (from the top left) of the children 0, 1 and 4.
    glm::ivec2 cells[3];
};
// Child 4 is the telling one, as it is the one probed beyond the first row or column: with three
// to a row it lands in row 1, with two fixed columns in row 2.
void PrintTo(const GridCase& c, std::ostream* os) {
    *os << c.name;
}

class GridTest : public UiTestWorld, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, CellsFillFromTheStartCorner) {
    const GridCase& c = GetParam();
    Canvas& canvas = MakeCanvas();
    // Room for three 100-unit cells with 10 between them, and a little more.
    RectTransform& grid = MakeRect(canvas.rectTransform(), "grid", {345, 345}, {0, 0}, {0, 1});
    auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
    layout.SetSpacing({10, 10});
    layout.SetStartCorner(c.corner);
    layout.SetStartAxis(c.axis);
    // The 2 counts only for the fixed column case. The flexible ones fit three cells, since 3 *
    // 100 + 2 * 10 = 320 is within 345 and a fourth cell would need 430.
    layout.SetConstraint(c.constraint, 2);
    std::vector<RectTransform*> cards;
    for (int i = 0; i < 5; ++i) {
        // The cards' own 10×10 size must not survive: the bounds checked below are a full 100×100
        // cell.
        cards.push_back(&MakeRect(grid, "card", {10, 10}));
    }
    Layout();
    const int probes[3] = {0, 1, 4};
    for (int i = 0; i < 3; ++i) {
        UiRect bounds = cards[static_cast<size_t>(probes[i])]->WorldBounds();
        // A step is the cell plus its spacing, 110. Rows count downwards while y grows upwards, so
        // row 1 has its top at 1080 - 110 = 970 and its minimum at 870.
        glm::vec2 expectedMin{c.cells[i].x * 110.0f, 1080 - c.cells[i].y * 110.0f - 100.0f};
        EXPECT_TRUE(BoundsNear(bounds, expectedMin, expectedMin + glm::vec2(100))) << "child " << probes[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, GridTest,
                         ::testing::Values(GridCase{"RowsFromUpperLeft",
                                                    GridCorner::UpperLeft,
                                                    GridAxis::Horizontal,
                                                    GridConstraint::Flexible,
                                                    5,
                                                    {{0, 0}, {1, 0}, {1, 1}}},
                                           GridCase{"RowsFromLowerRight",
                                                    GridCorner::LowerRight,
                                                    GridAxis::Horizontal,
                                                    GridConstraint::Flexible,
                                                    5,
                                                    {{2, 1}, {1, 1}, {1, 0}}},
                                           GridCase{"ColumnsFirst",
                                                    GridCorner::UpperLeft,
                                                    GridAxis::Vertical,
                                                    GridConstraint::Flexible,
                                                    5,
                                                    {{0, 0}, {0, 1}, {1, 1}}},
                                           GridCase{"TwoFixedColumns",
                                                    GridCorner::UpperLeft,
                                                    GridAxis::Horizontal,
                                                    GridConstraint::FixedColumnCount,
                                                    5,
                                                    {{0, 0}, {1, 0}, {0, 2}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTestWorld, GridWithFitterGrowsByRows) {
    Canvas& canvas = MakeCanvas();
    // The height starts at 0, so all of the height checked below comes from the fitter. Two cells
    // need 210 of the 220 units and a third would need 320.
    RectTransform& grid = MakeRect(canvas.rectTransform(), "grid", {220, 0}, {0, 0}, {0, 1});
    auto& layout = grid.gameObject().AddComponent<GridLayoutGroup>();
    layout.SetSpacing({10, 10});
    grid.gameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i) {
        MakeRect(grid, "card", {10, 10});
    }
    Layout();
    // Two cells fit the width, so five cards need three rows.
    EXPECT_NEAR(grid.WorldBounds().size.y, 3 * 100 + 2 * 10, 0.01f);
}

// A screen described entirely by a scene file lays out for both orientations.
class ScreenFileTest : public UiTestWorld, public ::testing::WithParamInterface<glm::ivec2> {};

TEST_P(ScreenFileTest, ScreenFromAFileLaysOutOnEveryShape) {
    const glm::ivec2 screen = GetParam();
    SetScreen(screen);
    // The file is loaded after the screen size is set, and the scene is run before Layout(), so
    // the layout pass finds its objects in place.
    Scene& loaded =
        LoadSceneFile(engine.scenes(), std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/ui/hud_layout.json", "hud");
    loaded.Run();
    Layout();
    auto bounds = [&](const char* path) {
        return loaded.FindByIdPath(path)->GetComponent<RectTransform>()->WorldBounds();
    };
    // The scale is read from the loaded canvas, so the expectations below are margins and sizes in
    // canvas units times s and hold for both screen shapes.
    const float s = loaded.FindByIdPath("hud")->GetComponent<Canvas>()->scaleFactor();
    const glm::vec2 size(screen);
    EXPECT_TRUE(
        BoundsNear(bounds("hud/safe/pause"), {size.x - 130 * s, size.y - 130 * s}, {size.x - 30 * s, size.y - 30 * s}));
    // The row is 240×80 units, 30 in from the left and top edges. The icon is 60 units square and
    // starts 10 units further in, at 40.
    EXPECT_TRUE(BoundsNear(bounds("hud/safe/coins"), {30 * s, size.y - 110 * s}, {30 * s + 240 * s, size.y - 30 * s}));
    EXPECT_TRUE(BoundsNear(bounds("hud/safe/coins/icon"), {40 * s, size.y - 100 * s}, {100 * s, size.y - 40 * s}))
        << "the row's first child sits inside its padding";
    EXPECT_TRUE(BoundsNear(bounds("hud/touch"), {0, 0}, size));
}

INSTANTIATE_TEST_SUITE_P(Orientations, ScreenFileTest,
                         ::testing::Values(glm::ivec2(1920, 1080), glm::ivec2(1080, 2340)));

}  // namespace
}  // namespace engine::testing
