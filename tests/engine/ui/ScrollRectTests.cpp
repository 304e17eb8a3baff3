/*
 * Drives a scrolling list with a simulated finger and checks how its content moves during a drag,
 * after the release and at its edges. The fixture builds a masked viewport with a long list and
 * one button; tests then use Down, MoveTo and Up, and run further frames to let the list coast.
 * Pointer positions are window pixels with y downwards, while scrolled() is the content's anchored
 * y, which grows as the finger moves up. It is 0 with the list at its top and 800 at its bottom,
 * the 1200 units of content less the 400 of the viewport.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "UiTestWorld.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"

namespace engine::testing {
namespace {

constexpr glm::vec2 kCentre{960, 540};

// A 400×400 viewport at the screen's centre with a 1200-unit tall list hanging from its top, and a button
// in the list's first row.
class ScrollTest : public UiTestWorld {
public:
    ScrollTest() {
        Canvas& canvas = MakeCanvas();
        RectTransform& viewport = MakeRect(canvas.rectTransform(), "viewport", {400, 400});
        viewport.gameObject().AddComponent<UiImage>();
        viewport.gameObject().AddComponent<RectMask2D>();
        // Anchored along the viewport's whole top edge, the content takes the viewport's width
        // plus 0, and its pivot on its own top edge makes the anchored y the distance scrolled.
        content = &MakeRect(viewport, "content", {0, 1200}, {0, 0}, {0.5f, 1});
        content->SetAnchors({0, 1}, {1, 1});
        // The button's top is 150 below the list's top, so its centre is 200 below, exactly at the
        // middle of the 400-unit viewport. A press at kCentre therefore begins on the button.
        RectTransform& item = MakeRect(*content, "item", {300, 100}, {0, -150}, {0.5f, 1});
        item.gameObject().AddComponent<UiImage>();
        item.gameObject().AddComponent<Button>().OnClick().Subscribe([this](const Unit&) { ++clicks; });
        scroll = &viewport.gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->OnDragStart().Subscribe([this](const Unit&) { ++dragStarts; });
        scroll->OnDragEnd().Subscribe([this](const Unit&) { ++dragEnds; });
        Frame();
    }

    // Drags from `from` in steps of `step` window pixels, one step a frame, and lets go.
    void Fling(glm::vec2 from, glm::vec2 step, int steps) {
        Down(from);
        glm::vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            at += step;
            MoveTo(at);
        }
        Up(at);
    }
    float scrolled() const { return content->anchoredPosition().y; }

    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    int clicks = 0;
    int dragStarts = 0;
    int dragEnds = 0;
};

TEST_F(ScrollTest, DragMovesTheContentWithTheFinger) {
    Down(kCentre);
    MoveTo(kCentre + glm::vec2(0, -20));  // past the drag threshold: the drag starts here
    MoveTo(kCentre + glm::vec2(0, -120));
    // Counting only from the point where the drag was recognised would give 100; the first 20
    // pixels have to be made up.
    EXPECT_NEAR(scrolled(), 120.0f, 0.01f) << "the list follows the finger from where it went down";
    EXPECT_TRUE(scroll->dragging());
    MoveTo(kCentre + glm::vec2(30, -120));
    EXPECT_NEAR(content->anchoredPosition().x, 0.0f, 0.01f) << "a vertical list doesn't move sideways";
    Up(kCentre + glm::vec2(30, -120));
    EXPECT_EQ(dragStarts, 1);
    EXPECT_EQ(dragEnds, 1);
}

TEST_F(ScrollTest, ReleasedListKeepsGoingAndSlowsDown) {
    // The finger moves 200 pixels, from 150 below the centre to 50 above it, and stays inside the
    // viewport all the way.
    Fling(kCentre + glm::vec2(0, 150), {0, -20}, 10);
    const float atRelease = scrolled();
    const float speedAtRelease = scroll->velocity().y;
    EXPECT_GT(speedAtRelease, 600.0f) << "twenty pixels a frame is about 1200 a second";
    // From about 1200 a second, a drop to 0.135 over a second carries the list some 520 units.
    // Added to the 200 dragged that is short of the 800 limit, so the edge doesn't disturb the
    // ratio checked below.
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_GT(scrolled(), atRelease + 100.0f) << "inertia carries the list on";
    // After a second, the deceleration rate's share of the speed is left.
    EXPECT_NEAR(scroll->velocity().y / speedAtRelease, 0.135f, 0.02f);
    for (int i = 0; i < 600; ++i) {
        Frame();
    }
    // Decay alone would never reach zero: after eleven seconds some 3e-7 of 1200 would be left.
    // The exact comparison asks for the speed to be set to zero at some point.
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f)) << "it comes to rest";
    EXPECT_LE(scrolled(), 800.01f) << "within its 800 units of travel";

    // Touching a moving list stops it.
    scroll->SetNormalizedPosition({0, 1});
    Fling(kCentre, {0, -30}, 5);
    // Lets the list coast for a frame first, so the press meets a moving list.
    Frame();
    Down(kCentre);
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    Up(kCentre);
}

// Both limits are amounts past the top edge, as positive numbers.
struct EdgeCase {
    const char* name;
    ScrollMovementType movement;
    float maxWhilePulled;  // how far past the top edge the list may show while pulled 220 pixels
    float minWhilePulled;
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class ScrollEdgeTest : public ScrollTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ScrollEdgeTest, PullingPastTheTopEdge) {
    const EdgeCase& c = GetParam();
    scroll->SetMovementType(c.movement);
    Down(kCentre);
    MoveTo(kCentre + glm::vec2(0, 20));
    // The finger ends 20 pixels below the viewport's lower edge. The unrestricted case still
    // expects the full 220, so a drag goes on outside the viewport.
    MoveTo(kCentre + glm::vec2(0, 220));
    // Past the top edge scrolled() is negative, hence the sign.
    EXPECT_LE(-scrolled(), c.maxWhilePulled);
    EXPECT_GE(-scrolled(), c.minWhilePulled);
    Up(kCentre + glm::vec2(0, 220));
    // Gives the elastic list time to spring back, and the unrestricted one time to show that it
    // doesn't.
    for (int i = 0; i < 90; ++i) {
        Frame();
    }
    if (c.movement == ScrollMovementType::Unrestricted) {
        EXPECT_LT(scrolled(), -150.0f) << "nothing pulls it back";
    } else {
        EXPECT_NEAR(scrolled(), 0.0f, 0.5f) << "back at the top edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Movements, ScrollEdgeTest,
                         ::testing::Values(
                             // The rubber band shows less than the pull: 220 pulled shows about 93.
                             EdgeCase{"Elastic", ScrollMovementType::Elastic, 120.0f, 50.0f},
                             EdgeCase{"Clamped", ScrollMovementType::Clamped, 0.01f, 0.0f},
                             EdgeCase{"Unrestricted", ScrollMovementType::Unrestricted, 220.01f, 219.99f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TapOrDragCase {
    const char* name;
    float moved;  // window pixels between press and release
    int clicks;
    float scrolledAtLeast;
};
void PrintTo(const TapOrDragCase& c, std::ostream* os) {
    *os << c.name;
}

class TapOrDragTest : public ScrollTest, public ::testing::WithParamInterface<TapOrDragCase> {};

TEST_P(TapOrDragTest, ButtonInAListTapsOrScrolls) {
    const TapOrDragCase& c = GetParam();
    // In window coordinates the viewport's top is 200 above the centre; 150 more reaches the
    // button's top and 50 its middle.
    const glm::vec2 item = kCentre + glm::vec2(0, -200 + 150 + 50);
    Down(item);
    // The list follows the finger, so after 60 pixels the button is still under it at the release.
    // The missing click must therefore come from the drag itself and not from letting go
    // elsewhere.
    MoveTo(item + glm::vec2(0, -c.moved));
    Up(item + glm::vec2(0, -c.moved));
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_GE(scrolled(), c.scrolledAtLeast);
}

INSTANTIATE_TEST_SUITE_P(Distances, TapOrDragTest,
                         ::testing::Values(TapOrDragCase{"SmallSlipStillTaps", 5, 1, 0},
                                           TapOrDragCase{"DragScrollsWithoutTapping", 60, 0, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollTest, ListScrollsWhileTheGameIsPaused) {
    // The time scale is global, so it is put back to 1 before the check; otherwise later tests in
    // the same process would run paused. The drag happens while paused as well, so the speed at
    // release must also be measured in real time.
    Time::SetTimeScale(0);
    Fling(kCentre, {0, -20}, 10);
    const float atRelease = scrolled();
    Frame();
    Frame();
    Time::SetTimeScale(1);
    EXPECT_GT(scrolled(), atRelease) << "inertia runs on real time";
}

}  // namespace
}  // namespace engine::testing
