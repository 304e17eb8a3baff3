/*
 * Checks the order in which CanvasWalk visits rectangles and the state it hands over with each.
 * The first test collects names from the bottom and from the top and requires one list to be the
 * other reversed. The parameterised test builds a fixed branch of canvas, outer, inner and leaf,
 * lets a case change it, and compares the groups, clips and offset that arrive with the leaf. Both
 * lay out after the last change to the tree and before the walk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/RectMask2D.h"

namespace engine::testing {
namespace {

using Element = CanvasWalk::Element;

std::vector<std::string> DrawingOrder() {
    std::vector<std::string> names;
    // The list of canvases is copied, so the loop doesn't depend on the container that InDrawOrder
    // hands out.
    for (Canvas* canvas : std::vector<Canvas*>(Canvas::InDrawOrder())) {
        CanvasWalk::FromBottom(*canvas, [&](const Element& element) {
            names.push_back(element.gameObject().name());
            // Here true keeps the walk going through the whole canvas. FromTop below is the other
            // way round: its visitor returns false to go on, as a search does that hasn't found
            // its target yet.
            return true;
        });
    }
    return names;
}

std::vector<std::string> TopmostFirst() {
    std::vector<std::string> names;
    CanvasWalk::FromTop([&](const Element& element) {
        names.push_back(element.gameObject().name());
        return false;
    });
    return names;
}

// Taps and the back key take the first they find from the top; it must be the last thing drawn.
TEST_F(UiTestWorld, FromTopIsTheDrawingOrderReversed) {
    // Made first but with the higher sorting order, so a walk that followed creation would put it
    // in the wrong place.
    Canvas& high = MakeCanvas(5, "high");
    RectTransform& popup = MakeRect(high.rectTransform(), "popup", {400, 400});
    RectTransform& inner = MakeRect(popup, "inner", {200, 200});
    // A canvas nested in a branch must not bring its rectangles up twice: "inner" and "button" are
    // expected once, in their place under "popup".
    inner.gameObject().AddComponent<Canvas>();
    MakeRect(inner, "button", {100, 100});
    Canvas& low = MakeCanvas(0, "low");
    RectTransform& panel = MakeRect(low.rectTransform(), "panel", {400, 400});
    MakeRect(panel, "icon", {50, 50});
    RectTransform& hidden = MakeRect(low.rectTransform(), "hidden", {10, 10});
    MakeRect(hidden, "under hidden", {10, 10});
    hidden.gameObject().SetActive(false);
    // This object has no RectTransform. The child below has one and is still left out, since the
    // walk doesn't go on through a parent without a rectangle.
    GameObject& plain = scene->CreateObject("plain", &low.transform());
    scene->CreateObject("under plain", &plain.transform()).AddComponent<RectTransform>();
    MakeRect(low.rectTransform(), "label", {100, 20});
    Layout();

    const std::vector<std::string> drawn = DrawingOrder();
    EXPECT_EQ(drawn, (std::vector<std::string>{"low", "panel", "icon", "label", "high", "popup", "inner", "button"}))
        << "canvases by sorting order, then parents first; inactive branches and objects without a rectangle are out";
    EXPECT_EQ(TopmostFirst(), std::vector<std::string>(drawn.rbegin(), drawn.rend()));
}

// `build` changes the branch before layout; the fields after it are what the leaf must then carry.
// An empty `groups` stands for the state of a branch without any group, and an empty clip for no
// clipping.
struct StateCase {
    const char* name;
    // Fills two nested 400×400 rectangles "outer" and "inner" (both at the screen's centre) above the leaf.
    std::function<void(RectTransform& outer, RectTransform& inner)> build;
    CanvasGroup::State groups;
    std::optional<CanvasWalk::Clip> clip;
    // Kept apart from `clip` because a visual offset moves what is drawn but not where taps land.
    std::optional<CanvasWalk::Clip> drawnClip;
    glm::vec2 offset{0.0f};
};
// GoogleTest finds this by the argument's namespace and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

// UiTestWorld already is a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class StateTest : public UiTestWorld, public ::testing::WithParamInterface<StateCase> {};

::testing::AssertionResult SameClip(const std::optional<CanvasWalk::Clip>& actual,
                                    const std::optional<CanvasWalk::Clip>& expected) {
    // Two missing clips are equal and one missing clip is a mismatch. Both cases return here, so
    // the code below can read both values.
    if (!actual || !expected) {
        if (actual.has_value() == expected.has_value()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << (actual ? "clipped, expected no clip" : "no clip, expected one");
    }
    if (actual->low != expected->low || actual->high != expected->high) {
        return ::testing::AssertionFailure()
               << "(" << actual->low.x << ", " << actual->low.y << ")-(" << actual->high.x << ", " << actual->high.y
               << "), expected (" << expected->low.x << ", " << expected->low.y << ")-(" << expected->high.x << ", "
               << expected->high.y << ")";
    }
    return ::testing::AssertionSuccess();
}

// What the walk hands over is what drawing, taps and the back key each test: they must see the same branch.
TEST_P(StateTest, ElementCarriesWhatItsBranchMakesOfIt) {
    const StateCase& c = GetParam();
    Canvas& canvas = MakeCanvas();
    RectTransform& outer = MakeRect(canvas.rectTransform(), "outer", {400, 400});
    RectTransform& inner = MakeRect(outer, "inner", {400, 400});
    RectTransform& leaf = MakeRect(inner, "leaf", {10, 10});
    // Runs between building and layout, so a case may move rectangles and add components, and the
    // boxes are worked out from the result.
    c.build(outer, inner);
    Layout();

    std::optional<Element> seen;
    CanvasWalk::FromBottom(canvas, [&](const Element& element) {
        if (element.rect == &leaf) {
            // Copies the element, so that it can be read once the walk is over.
            seen = element;
        }
        return true;
    });
    ASSERT_TRUE(seen.has_value()) << "the leaf is visited";
    EXPECT_FLOAT_EQ(seen->groups.alpha, c.groups.alpha);
    EXPECT_EQ(seen->groups.interactable, c.groups.interactable);
    EXPECT_EQ(seen->groups.blocksRaycasts, c.groups.blocksRaycasts);
    EXPECT_TRUE(SameClip(seen->clip, c.clip)) << "as taps see it";
    EXPECT_TRUE(SameClip(seen->drawnClip, c.drawnClip)) << "as it is drawn";
    EXPECT_EQ(seen->offset, c.offset);
}

// The rectangles' boxes on a 1920×1080 screen: outer at the centre, inner moved by (200, 100).
constexpr CanvasWalk::Clip kOuterBox{{760, 340}, {1160, 740}};
// The moved inner box runs from (960, 440) to (1360, 840). Its overlap with the outer box takes
// the larger low corner and the smaller high one.
constexpr CanvasWalk::Clip kOverlap{{960, 440}, {1160, 740}};

INSTANTIATE_TEST_SUITE_P(
    Cases, StateTest,
    ::testing::Values(StateCase{"NothingAboveLeavesItAsItIs", [](RectTransform&, RectTransform&) {}, {}, {}, {}},
                      StateCase{
                          "GroupsCombineDownTheBranch",
                          [](RectTransform& outer, RectTransform& inner) {
                              auto& fading = outer.gameObject().AddComponent<CanvasGroup>();
                              fading.SetAlpha(0.5f);
                              fading.SetInteractable(false);
                              inner.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
                              // The parent of outer is the canvas object, so a group on the root
                              // counts as well. The alphas multiply, 0.5 × 0.5 = 0.25, while one
                              // false anywhere above is enough to turn a flag off for the leaf.
                              outer.transform().parent()->gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(
                                  false);
                          },
                          {0.25f, false, false},
                          {},
                          {}},
                      StateCase{"GroupIgnoringItsParentsStartsAfresh",
                                [](RectTransform& outer, RectTransform& inner) {
                                    auto& hidden = outer.gameObject().AddComponent<CanvasGroup>();
                                    hidden.SetAlpha(0);
                                    hidden.SetInteractable(false);
                                    hidden.SetBlocksRaycasts(false);
                                    auto& own = inner.gameObject().AddComponent<CanvasGroup>();
                                    // Cuts off what lies above: the alpha of 0 isn't multiplied
                                    // in, so the leaf gets 0.5, and both flags are back to true.
                                    own.SetIgnoreParentGroups(true);
                                    own.SetAlpha(0.5f);
                                },
                                {0.5f, true, true},
                                {},
                                {}},
                      StateCase{"NestedMasksClipToTheirOverlap",
                                [](RectTransform& outer, RectTransform& inner) {
                                    outer.gameObject().AddComponent<RectMask2D>();
                                    inner.SetAnchoredPosition({200, 100});
                                    inner.gameObject().AddComponent<RectMask2D>();
                                },
                                {},
                                kOverlap,
                                kOverlap},
                      StateCase{"DisabledGroupsAndMasksCountForNothing",
                                [](RectTransform& outer, RectTransform&) {
                                    auto& group = outer.gameObject().AddComponent<CanvasGroup>();
                                    group.SetAlpha(0);
                                    // The group keeps its alpha of 0 but must not apply it, so the
                                    // leaf is expected as if no group were there.
                                    group.SetEnabled(false);
                                    outer.gameObject().AddComponent<RectMask2D>().SetEnabled(false);
                                },
                                {},
                                {},
                                {}},
                      // A pressed control sinks with what it holds, a mask included; its tap area stays.
                      StateCase{"OffsetAboveAMaskMovesOnlyTheDrawnClip",
                                [](RectTransform& outer, RectTransform& inner) {
                                    // The offset sits above the mask. Inner covers the same box as
                                    // outer, so taps keep 340 to 740, while the drawn clip sinks
                                    // by 6 to 334 to 734 and the leaf carries the offset itself.
                                    outer.SetVisualOffset({0, -6});
                                    inner.gameObject().AddComponent<RectMask2D>();
                                },
                                {},
                                kOuterBox,
                                CanvasWalk::Clip{{760, 334}, {1160, 734}},
                                {0, -6}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
