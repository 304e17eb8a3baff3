/*
 * Builds canvases and controls, feeds in pointer and key input, and checks which object reacts.
 * RoutingTest counts clicks by button name, so a test sees who took a tap by reading the counters;
 * two buttons of the same name share one. EventTrigger entries record presses, releases and
 * hovering in the same way. Two parameterised groups vary one thing each: what lies over a button,
 * and how a hovered child disappears.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <ostream>

#include <functional>
#include <map>

#include "UiTestWorld.h"
#include "engine/render/Image.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiImage.h"

namespace engine::testing {
namespace {

// The screen's centre in window pixels: where centred rectangles are.
constexpr glm::vec2 kCentre{960, 540};

class RoutingTest : public UiTestWorld {
public:
    // The image gives the button a picture that a tap can hit. The click handler holds its own
    // copy of `name`, as the parameter is gone by the time of a click.
    Button& MakeButton(RectTransform& parent, const std::string& name, glm::vec2 size, glm::vec2 position = {0, 0}) {
        RectTransform& rect = MakeRect(parent, name, size, position);
        rect.gameObject().AddComponent<UiImage>();
        auto& button = rect.gameObject().AddComponent<Button>();
        subscriptions.push_back(button.OnClick().Subscribe([this, name](const Unit&) { ++clicks[name]; }));
        return button;
    }
    // Looking up a name that was never clicked adds it with 0, so no test has to set up its
    // counters; it is also why this can't be const.
    int Clicks(const std::string& name) { return clicks[name]; }
    // A button "under" and, over it, a button "over" whose picture is clear on its left half and opaque on its
    // right, taking taps only where its alpha passes 0.1.
    UiImage* MakeHalfClearButtonOverAnother(Canvas& canvas) {
        // Made first, so that the button "over", a later sibling of the same size, lies on top of
        // it.
        MakeButton(canvas.rectTransform(), "under", {400, 400});
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(pixels, nullptr, 0x00000000u);
        // Columns 2 and 3 of the 4×4 picture. The fill before left the whole picture at alpha 0;
        // this one writes alpha 0xFF, so the threshold of 0.1 falls clearly between the halves.
        SDL_Rect right{2, 0, 2, 4};
        SDL_FillRect(pixels, &right, 0xFFFF0000u);
        Button& over = MakeButton(canvas.rectTransform(), "over", {400, 400});
        auto* image = over.gameObject().GetComponent<UiImage>();
        image->SetSprite(Image::FromSurface(pixels));
        image->SetAlphaHitTestMinimumThreshold(0.1f);
        return image;
    }
    // Records the pointer entering and leaving `rect` in `seen`.
    static void WatchHover(RectTransform& rect, const std::string& name, std::vector<std::string>& seen) {
        // Both entries hold `seen` by reference, so the caller's vector has to be there for as
        // long as pointer moves are sent. `name` is copied into each of them.
        auto& trigger = rect.gameObject().AddComponent<EventTrigger>();
        trigger.AddEntry(EventTriggerType::PointerEnter,
                         [&seen, name](PointerEventData&) { seen.push_back("enter " + name); });
        trigger.AddEntry(EventTriggerType::PointerExit,
                         [&seen, name](PointerEventData&) { seen.push_back("exit " + name); });
    }

    // A 600×600 panel at the centre with a 100×100 child in its middle, both reporting enter and exit to `seen`.
    std::pair<RectTransform&, RectTransform&> HoveredPanelWithChild(std::vector<std::string>& seen) {
        Canvas& canvas = MakeCanvas();
        RectTransform& panel = MakeRect(canvas.rectTransform(), "panel", {600, 600});
        panel.gameObject().AddComponent<UiImage>();
        RectTransform& child = MakeRect(panel, "child", {100, 100});
        child.gameObject().AddComponent<UiImage>();
        WatchHover(panel, "panel", seen);
        WatchHover(child, "child", seen);
        return {panel, child};
    }

    std::map<std::string, int> clicks;
    // The subscribed handlers write to `clicks`. Declared after it, the subscriptions are
    // destroyed first.
    std::vector<Disposable> subscriptions;
};

struct OverlapCase {
    const char* name;
    // Builds what lies over a 400×400 button "under" at the screen's centre.
    std::function<void(RoutingTest&, RectTransform& root)> over;
    // A tap at the centre can reach both buttons, so the test compares both counters with this
    // name.
    const char* clicked;  // which button takes a tap at the centre; empty for none
};
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class OverlapTest : public RoutingTest, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(OverlapTest, TapGoesOnlyToTheTopmostTarget) {
    Canvas& canvas = MakeCanvas();
    // Made before the case adds its part, so whatever the case puts on the same canvas lies above
    // this button.
    MakeButton(canvas.rectTransform(), "under", {400, 400});
    GetParam().over(*this, canvas.rectTransform());
    Tap(kCentre);
    // Held as a string so that the comparison below looks at the text and not at pointers. An
    // empty name equals neither button, so both counters must then be 0.
    const std::string expected = GetParam().clicked;
    for (const char* name : {"under", "over"}) {
        EXPECT_EQ(Clicks(name), expected == name ? 1 : 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverlapTest,
    ::testing::Values(
        OverlapCase{"LaterSiblingIsOnTop",
                    [](RoutingTest& t, RectTransform& root) {
                        t.MakeButton(root, "over", {200, 200});
                    },
                    "over"},
        OverlapCase{"LabelOnAButtonTapsTheButton",
                    [](RoutingTest& t, RectTransform& root) {
                        Button& over = t.MakeButton(root, "over", {200, 200});
                        // The label's image is the topmost thing at the centre but handles no
                        // click, so the click has to find its way up to the button that holds the
                        // label.
                        auto& label = t.MakeRect(*over.gameObject().GetComponent<RectTransform>(), "label", {100, 40});
                        label.gameObject().AddComponent<UiImage>();
                    },
                    "over"},
        OverlapCase{"HigherCanvasWinsWhateverTheOrderOfCreation",
                    [](RoutingTest& t, RectTransform&) {
                        Canvas& top = t.MakeCanvas(10, "top");
                        t.MakeButton(top.rectTransform(), "over", {200, 200});
                        // Made after the top canvas, but drawn below it.
                        Canvas& bottom = t.MakeCanvas(-5, "bottom");
                        // Shares its counter with the first "under", so a tap that wrongly went to
                        // either of them would show up.
                        t.MakeButton(bottom.rectTransform(), "under", {800, 800});
                    },
                    "over"},
        OverlapCase{
            "PictureThatIsNoRaycastTargetLetsTapsThrough",
            [](RoutingTest& t, RectTransform& root) {
                t.MakeRect(root, "glow", {1000, 1000}).gameObject().AddComponent<UiImage>().SetRaycastTarget(false);
            },
            "under"},
        OverlapCase{"GroupThatDoesNotBlockLetsTapsThrough",
                    [](RoutingTest& t, RectTransform& root) {
                        RectTransform& group = t.MakeRect(root, "group", {1000, 1000});
                        // The flag on the group reaches its children: "over" is topmost and has a
                        // picture, and the tap still passes through it.
                        group.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                        t.MakeButton(group, "over", {200, 200});
                    },
                    "under"},
        OverlapCase{
            "BackdropWithoutHandlerSwallowsTheTap",
            [](RoutingTest& t, RectTransform& root) {
                Canvas& popup = t.MakeCanvas(5, "popup");
                // Being hit is enough to stop a tap, handler or not. The image covers the whole
                // screen on a higher canvas, so "under" gets nothing.
                t.MakeRect(popup.rectTransform(), "backdrop", {1920, 1080}).gameObject().AddComponent<UiImage>();
                (void)root;
            },
            ""},
        OverlapCase{"ControlInANonInteractableGroupNeitherClicksNorPassesThrough",
                    [](RoutingTest& t, RectTransform& root) {
                        RectTransform& group = t.MakeRect(root, "group", {1000, 1000});
                        // Unlike a group that doesn't block, this one still takes the hit. The tap
                        // ends here without a click on either button.
                        group.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
                        t.MakeButton(group, "over", {200, 200});
                    },
                    ""},
        OverlapCase{"DisabledButtonDoesNotClick",
                    [](RoutingTest& t, RectTransform& root) {
                        // The same as for a group that isn't interactable, but set on the button
                        // itself: it stays a target and keeps the tap from "under".
                        t.MakeButton(root, "over", {200, 200}).SetInteractable(false);
                    },
                    ""},
        OverlapCase{"InactiveObjectIsNotThere",
                    [](RoutingTest& t, RectTransform& root) {
                        t.MakeButton(root, "over", {200, 200}).gameObject().SetActive(false);
                    },
                    "under"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutingTest, PressAndReleaseMustBeOnTheSameControl) {
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.rectTransform(), "left", {200, 200}, {-300, 0});
    MakeButton(canvas.rectTransform(), "right", {200, 200}, {300, 0});
    // Pressed at x 660 and released at x 1260. The buttons span 560 to 760 and 1160 to 1360, so
    // each sees just one half of a tap and neither may click.
    Down(kCentre + glm::vec2(-300, 0));
    MoveTo(kCentre + glm::vec2(300, 0));
    Up(kCentre + glm::vec2(300, 0));
    EXPECT_EQ(Clicks("left"), 0);
    EXPECT_EQ(Clicks("right"), 0);

    // Sliding off and back onto the pressed button still taps it.
    Down(kCentre + glm::vec2(-300, 0));
    // 300 below the centre is outside the button, which reaches 100 each way. The release then
    // comes 10 pixels from the press, so the click depends on the control and not on the exact
    // point.
    MoveTo(kCentre + glm::vec2(-300, 300));
    MoveTo(kCentre + glm::vec2(-290, 0));
    Up(kCentre + glm::vec2(-290, 0));
    EXPECT_EQ(Clicks("left"), 1);
}

TEST_F(RoutingTest, TransparentPartsPassTapsThroughWithAlphaThreshold) {
    Canvas& canvas = MakeCanvas();
    MakeHalfClearButtonOverAnother(canvas);
    // The button spans x 760 to 1160. This tap at 860 is a quarter of the way across, in the clear
    // half; the one at 1060 is three quarters across, in the opaque half.
    Tap(kCentre + glm::vec2(-100, 0));
    Tap(kCentre + glm::vec2(100, 0));
    EXPECT_EQ(Clicks("under"), 1) << "the clear half";
    EXPECT_EQ(Clicks("over"), 1) << "the opaque half";
}

TEST_F(RoutingTest, AnOffsetPictureTakesTapsWhereItsOpaquePartIsDrawn) {
    Canvas& canvas = MakeCanvas();
    // Shifted by half its width, the picture's opaque half is drawn on the left.
    UiImage* image = MakeHalfClearButtonOverAnother(canvas);
    // The alpha test has to apply the same shift as drawing does. A quarter across now reads the
    // picture at 0.25 + 0.5 = 0.75, which is opaque; three quarters gives 1.25, which wraps round
    // to 0.25 and is clear.
    image->SetTextureOffset({0.5f, 0});
    Tap(kCentre + glm::vec2(-100, 0));
    Tap(kCentre + glm::vec2(100, 0));
    EXPECT_EQ(Clicks("over"), 1) << "the opaque half, now on the left";
    EXPECT_EQ(Clicks("under"), 1) << "the clear half, now on the right";
}

TEST_F(RoutingTest, MaskedOutPartsTakeNoTaps) {
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.rectTransform(), "under", {1000, 1000});
    RectTransform& viewport = MakeRect(canvas.rectTransform(), "viewport", {200, 200});
    viewport.gameObject().AddComponent<RectMask2D>();
    // The item reaches 300 up and down from the centre, but the viewport shows just 100. The
    // second tap, 200 from the centre, is inside the item's rectangle and outside the mask, so it
    // falls to "under".
    MakeButton(viewport, "over", {200, 600});
    Tap(kCentre);
    Tap(kCentre + glm::vec2(0, 200));
    EXPECT_EQ(Clicks("over"), 1) << "inside the viewport";
    EXPECT_EQ(Clicks("under"), 1) << "the part of the item outside the viewport isn't there";
}

TEST_F(RoutingTest, EnterAndExitFollowThePointerAcrossNestedObjects) {
    std::vector<std::string> seen;
    HoveredPanelWithChild(seen);
    // The panel reaches 300 from the centre and the child 50. So 200 is on the panel alone, the
    // centre is on both, and 500 is on neither.
    MoveTo(kCentre + glm::vec2(200, 0));
    MoveTo(kCentre);
    MoveTo(kCentre + glm::vec2(200, 0));
    MoveTo(kCentre + glm::vec2(500, 0));
    EXPECT_EQ(seen, (std::vector<std::string>{"enter panel", "enter child", "exit child", "exit panel"}))
        << "moving onto a child doesn't leave its parent";
}

// `takeAway` runs while the pointer rests on the child, so the hover has to change without any
// pointer movement.
struct GoneCase {
    const char* name;
    std::function<void(GameObject&)> takeAway;
};
void PrintTo(const GoneCase& c, std::ostream* os) {
    *os << c.name;
}

class HoverGoneTest : public RoutingTest, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(HoverGoneTest, ParentStaysEnteredWhenTheChildUnderThePointerGoes) {
    std::vector<std::string> seen;
    // The names bind to references held by the pair, so they stand for the objects in the scene
    // and not for copies.
    auto [panel, child] = HoveredPanelWithChild(seen);
    MoveTo(kCentre);
    GetParam().takeAway(child.gameObject());
    // No move is sent before this frame: the frame itself has to notice that the child is gone and
    // fall back to the panel.
    Frame();
    EXPECT_EQ(events->hoveredObject(0), &panel.gameObject());
    MoveTo(kCentre + glm::vec2(200, 0));
    MoveTo(kCentre + glm::vec2(500, 0));
    // A child that went away gets no exit of its own, and the panel isn't entered again, since the
    // pointer never left it.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter panel", "enter child", "exit panel"}))
        << "the panel is entered once and left once";
}

INSTANTIATE_TEST_SUITE_P(Ways, HoverGoneTest,
                         ::testing::Values(GoneCase{"Destroyed", [](GameObject& object) { Destroy(object); }},
                                           GoneCase{"Deactivated",
                                                    [](GameObject& object) { object.SetActive(false); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutingTest, SpaceAndGamepadTapWhereThePointerIs) {
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.rectTransform(), "centre", {200, 200});
    MakeButton(canvas.rectTransform(), "corner", {200, 200}, {-800, 400});
    PressKey(Key::Space);
    EXPECT_EQ(Clicks("centre"), 1) << "before any pointer, keys tap the screen's centre";
    // Window coordinates run downwards and canvas positions upwards, so the button placed at
    // (-800, 400) is found at (-800, -400) from the centre.
    MoveTo(kCentre + glm::vec2(-800, -400));
    PressKey(Key::Space);
    PressKey(Key::GamepadSouth);
    EXPECT_EQ(Clicks("corner"), 2);
    EXPECT_EQ(Clicks("centre"), 1);
}

TEST_F(RoutingTest, HeldKeyIsAHeldTouch) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.rectTransform(), "panel", {1920, 1080});
    panel.gameObject().AddComponent<UiImage>();
    std::vector<std::string> seen;
    auto& trigger = panel.gameObject().AddComponent<EventTrigger>();
    trigger.AddEntry(EventTriggerType::PointerDown, [&](PointerEventData&) { seen.push_back("down"); });
    trigger.AddEntry(EventTriggerType::PointerUp, [&](PointerEventData&) { seen.push_back("up"); });
    // Pushed without a release. The second frame with the key still down must not send another
    // press.
    engine.input().PushKey(Key::Space, true);
    Frame();
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"down"});
    engine.input().PushKey(Key::Space, false);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(RoutingTest, BackGoesToTheTopmostCanvasWithABackHandler) {
    Canvas& screen = MakeCanvas(0, "screen");
    Button& screenBack = MakeButton(screen.rectTransform(), "screen back", {100, 100});
    // Put beside a Button, this makes the back key click that button, which is why the test can
    // read the outcome from the click counters.
    screenBack.gameObject().AddComponent<BackButton>();
    Canvas& popup = MakeCanvas(10, "popup");
    Button& popupClose = MakeButton(popup.rectTransform(), "popup close", {100, 100});
    popupClose.gameObject().AddComponent<BackButton>();
    // A toast above everything has no back action and doesn't take it.
    MakeCanvas(20, "toast");

    PressKey(Key::Escape);
    EXPECT_EQ(Clicks("popup close"), 1);
    EXPECT_EQ(Clicks("screen back"), 0);

    popup.gameObject().SetActive(false);
    PressKey(Key::GamepadEast);
    EXPECT_EQ(Clicks("screen back"), 1) << "with the popup gone, the screen below goes back";
}

TEST_F(RoutingTest, BackPassesOverAHandlerInANonInteractableGroup) {
    Canvas& screen = MakeCanvas(0, "screen");
    MakeButton(screen.rectTransform(), "screen back", {100, 100}).gameObject().AddComponent<BackButton>();
    // A popup on its way out: still shown, no longer reacting.
    Canvas& popup = MakeCanvas(10, "popup");
    RectTransform& closing = MakeRect(popup.rectTransform(), "closing", {400, 400});
    // The back key treats such a control differently from a tap: a tap would stop at it, while
    // back goes on to the canvas below.
    closing.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
    MakeButton(closing, "popup close", {100, 100}).gameObject().AddComponent<BackButton>();

    PressKey(Key::Escape);
    EXPECT_EQ(Clicks("popup close"), 0);
    EXPECT_EQ(Clicks("screen back"), 1);
}

TEST_F(RoutingTest, HandlerThatTearsDownItsScreenEndsTheEventSafely) {
    // The popup gets a scene of its own, so that unloading it takes away the popup and leaves the
    // canvas below in place.
    Scene& popupScene = engine.scenes().CreateScene("popup");
    popupScene.Run();
    auto& canvasObject = popupScene.CreateObject("popup");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    RectTransform& rect = MakeRect(canvas.rectTransform(), "close", {200, 200});
    rect.gameObject().AddComponent<UiImage>();
    auto& trigger = rect.gameObject().AddComponent<EventTrigger>();
    int ups = 0;
    // On the same object as the button. The release must reach this entry exactly once, although
    // the click from that same release unloads the scene.
    trigger.AddEntry(EventTriggerType::PointerUp, [&](PointerEventData&) { ++ups; });
    auto& close = rect.gameObject().AddComponent<Button>();
    // Unloading destroys everything at once, in the middle of the click.
    auto closing = close.OnClick().Subscribe([&](const Unit&) { engine.scenes().UnloadScene(popupScene); });
    Canvas& below = MakeCanvas(-1, "below");
    MakeButton(below.rectTransform(), "below", {400, 400});

    Tap(kCentre);
    EXPECT_EQ(ups, 1);
    Tap(kCentre);
    EXPECT_EQ(Clicks("below"), 1) << "the next tap reaches what was under the popup";
    // By now the button has gone with its scene, so the subscription is disposed of after its
    // source.
    closing.Dispose();
}

TEST_F(RoutingTest, ControlHiddenOnPressGetsNoClick) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton(canvas.rectTransform(), "hide me", {200, 200});
    auto& trigger = button.gameObject().AddComponent<EventTrigger>();
    // Hides the button during the press half of the tap. By the release there is nothing under the
    // pointer, so no click may follow and no object may stay hovered.
    trigger.AddEntry(EventTriggerType::PointerDown, [&](PointerEventData&) { button.gameObject().SetActive(false); });
    Tap(kCentre);
    EXPECT_EQ(Clicks("hide me"), 0);
    EXPECT_EQ(events->hoveredObject(0), nullptr);
}

}  // namespace
}  // namespace engine::testing
