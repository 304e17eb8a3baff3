/*
 * Drives the keyboard and gamepad focus through small screens of buttons. FocusTest keeps each
 * button by name and counts its clicks; a test sets the focus with Focus, presses keys and reads
 * where it ended up with Focused. The tests run a Frame after building a screen and before
 * focusing or pressing anything. They cover choosing a neighbour, repeating, pressing, passing
 * over what can't be pressed, popups, hiding the focus for pointer input, and lists that scroll.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/core/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/IMoveHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollKeys.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"

namespace engine::testing {
namespace {

// "<prefix><number>", the number with at least `digits` digits.
std::string Named(const char* prefix, int number, int digits = 1) {
    std::string name(prefix);
    const std::string digitsText = std::to_string(number);
    // Pads with zeros: number 1 with two digits gives one zero, so "b" becomes "b01". The max
    // keeps a number longer than `digits` from turning into a huge unsigned count; such a number
    // is written in full.
    name.append(static_cast<size_t>(std::max(0, digits - static_cast<int>(digitsText.size()))), '0');
    name.append(digitsText);
    return name;
}

// A screen of buttons in a 3×3 grid, 100 units square and 200 apart, named by row and column ("b00" top left,
// "b22" bottom right), with the rows and columns lined up.
class FocusTest : public UiTestWorld {
public:
    // The map keeps a plain pointer, so an entry must not be followed once its button is
    // destroyed. A name used twice replaces the earlier entry and shares its click counter.
    Button& MakeButton(RectTransform& parent, const std::string& name, glm::vec2 size, glm::vec2 position) {
        RectTransform& rect = MakeRect(parent, name, size, position);
        rect.gameObject().AddComponent<UiImage>();
        auto& button = rect.gameObject().AddComponent<Button>();
        subscriptions.push_back(button.OnClick().Subscribe([this, name](const Unit&) { ++clicks[name]; }));
        buttons[name] = &button;
        return button;
    }
    Canvas& MakeGrid() {
        Canvas& canvas = MakeCanvas();
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Row and column become the two digits, so row 1, column 2 is "b12". Positions run
                // upwards, hence 1 - row: "b00" is at (-200, 200) and "b22" at (200, -200).
                MakeButton(canvas.rectTransform(), Named("b", row * 10 + column, 2), {100, 100},
                           {200.0f * static_cast<float>(column - 1), 200.0f * static_cast<float>(1 - row)});
            }
        }
        return canvas;
    }
    // Gives an empty string when nothing is focused, so tests can compare names without a null
    // check.
    std::string Focused() const {
        const Selectable* focused = events->focus().focused();
        return focused != nullptr ? focused->gameObject().name() : "";
    }
    // An unknown name makes `at` throw. A refused focus is reported as a failure, but ASSERT
    // leaves just this helper, and the calling test runs on.
    void Focus(const std::string& name) { ASSERT_TRUE(events->focus().Focus(buttons.at(name))) << name; }

    std::map<std::string, Button*> buttons;
    std::map<std::string, int> clicks;
    std::vector<Disposable> subscriptions;
};

// A case whose `to` equals `from` expects the focus to stay where it is.
struct MoveCase {
    const char* from;
    Key key;
    const char* to;
};
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.from << " " << KeyName(c.key) << " -> " << c.to;
}

class GridMoveTest : public FocusTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(GridMoveTest, AKeyMovesTheFocusToTheNearestButtonThatWay) {
    MakeGrid();
    Frame();
    // The focus has to be shown first, since a direction pressed without one would bring it up
    // instead of moving it.
    Focus(GetParam().from);
    PressKey(GetParam().key);
    EXPECT_EQ(Focused(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Grid, GridMoveTest,
                         ::testing::Values(MoveCase{"b11", Key::Right, "b12"}, MoveCase{"b11", Key::Left, "b10"},
                                           MoveCase{"b11", Key::Up, "b01"}, MoveCase{"b11", Key::Down, "b21"},
                                           MoveCase{"b00", Key::GamepadDpadRight, "b01"},
                                           MoveCase{"b22", Key::GamepadStickUp, "b12"},
                                           // At an edge the focus stays.
                                           MoveCase{"b12", Key::Right, "b12"}, MoveCase{"b00", Key::Up, "b00"},
                                           MoveCase{"b20", Key::GamepadDpadDown, "b20"}));

TEST_F(FocusTest, ALinedUpButtonWinsOverANearerOneOffTheRow) {
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.rectTransform(), "from", {100, 100}, {-400, 0});
    // 600 to the right and 20 up from "from". The diagonal button is only about 320 away (200
    // across, 250 up), so plain distance would choose that one.
    MakeButton(canvas.rectTransform(), "row", {100, 100}, {200, 20});
    MakeButton(canvas.rectTransform(), "diagonal", {100, 100}, {-200, 250});
    Frame();
    Focus("from");
    PressKey(Key::Right);
    EXPECT_EQ(Focused(), "row");
}

TEST_F(FocusTest, AnExplicitNeighbourOverridesTheGeometry) {
    MakeGrid();
    // By position the neighbour on the right is "b12". "b00" lies up and to the left, so only the
    // explicit setting can lead there.
    buttons["b11"]->SetExplicitNeighbour(MoveDirection::Right, buttons["b00"]);
    Frame();
    Focus("b11");
    PressKey(Key::Right);
    EXPECT_EQ(Focused(), "b00");
}

TEST_F(FocusTest, TheFirstDirectionShowsTheFocusWithoutMovingIt) {
    MakeGrid();
    buttons["b22"]->SetSelectFirst(true);
    Frame();
    EXPECT_FALSE(events->focus().shown());
    // Had this key moved the focus as well as showing it, it would have ended on "b12".
    PressKey(Key::Up);
    EXPECT_EQ(Focused(), "b22") << "the button marked to come first";
    buttons["b22"]->SetSelectFirst(false);
    // Without hiding it, the next key would move the focus from "b22" instead of choosing a place
    // to start.
    events->focus().Hide();
    PressKey(Key::GamepadDpadLeft);
    EXPECT_EQ(Focused(), "b11") << "unmarked, the one nearest the screen's centre";
    EXPECT_EQ(buttons["b11"]->currentState(), SelectionState::Highlighted);
}

TEST_F(FocusTest, AHeldDirectionRepeatsAfterADelay) {
    Canvas& canvas = MakeCanvas();
    for (int i = 0; i < 8; ++i) {
        // Eight in a row from -700 to 700 leave room beyond "c3", so a repeat too many would show
        // and not be stopped by the edge.
        MakeButton(canvas.rectTransform(), Named("c", i), {80, 80}, {-700.0f + 200.0f * i, 0});
    }
    Frame();
    Focus("c0");
    engine.input().PushKey(Key::Right, true);
    Frame();
    EXPECT_EQ(Focused(), "c1") << "at once";
    // 1/60 s a frame: the first repeat comes 0.4 s after the press, then every 0.12 s.
    for (int i = 0; i < 22; ++i) {
        // 22 frames are about 0.37 s, just short of the 0.4 s delay.
        Frame();
    }
    EXPECT_EQ(Focused(), "c1") << "not before the delay";
    // Ten more make 32 frames, about 0.53 s. Repeats fall due at 0.4 s and 0.52 s and the next one
    // at 0.64 s, so the focus has moved exactly twice more.
    for (int i = 0; i < 2 + 8; ++i) {
        Frame();
    }
    EXPECT_EQ(Focused(), "c3") << "one repeat after the delay, one more after an interval";
    engine.input().PushKey(Key::Right, false);
    // A whole second, long enough for several repeats if the release had been missed.
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_EQ(Focused(), "c3") << "let go";
}

TEST_F(FocusTest, EnterPressesTheFocusedButtonLikeATap) {
    MakeGrid();
    Frame();
    Focus("b12");
    engine.input().PushKey(Key::Enter, true);
    Frame();
    EXPECT_EQ(buttons["b12"]->currentState(), SelectionState::Pressed) << "pressed while the key is held";
    // The click belongs to the release, so holding the key shows the pressed state without
    // clicking yet.
    EXPECT_EQ(clicks["b12"], 0);
    engine.input().PushKey(Key::Enter, false);
    Frame();
    EXPECT_EQ(clicks["b12"], 1);
    // South also stands for a tap at the pointer, which would hit "b11" at the screen's centre. A
    // shown focus takes precedence over that.
    PressKey(Key::GamepadSouth);
    EXPECT_EQ(clicks["b12"], 2) << "the gamepad's south button too";
    EXPECT_EQ(clicks["b11"], 0) << "nothing at the screen's centre was tapped";
    EXPECT_EQ(Focused(), "b12") << "the focus stays after a press";
}

TEST_F(FocusTest, WithNothingFocusedSouthTapsWhereThePointerIsAndEnterShowsTheFocus) {
    MakeGrid();
    Frame();
    // No pointer has moved yet, so the tap goes to the screen's centre, where "b11" lies.
    PressKey(Key::GamepadSouth);
    EXPECT_EQ(clicks["b11"], 1) << "a tap at the screen's centre";
    EXPECT_FALSE(events->focus().shown());
    PressKey(Key::Enter);
    EXPECT_EQ(Focused(), "b11");
    EXPECT_EQ(clicks["b11"], 1) << "Enter only showed the focus";
}

// `hide` is a plain function pointer, so the cases have to be lambdas without captures.
struct HiddenCase {
    const char* name;
    // Makes "b11" something keys must pass over.
    void (*hide)(Button& button);
};
void PrintTo(const HiddenCase& c, std::ostream* os) {
    *os << c.name;
}

class HiddenTest : public FocusTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenTest, TheFocusPassesOverWhatCantBePressedAndLeavesItWhenItBecomesSo) {
    MakeGrid();
    Frame();
    Focus("b10");
    // No frame is run between hiding the button and pressing the key, so the search can't rely on
    // what an earlier frame found.
    GetParam().hide(*buttons["b11"]);
    PressKey(Key::Right);
    EXPECT_EQ(Focused(), "b12") << "passed over";
    Focus("b12");
    PressKey(Key::Left);
    EXPECT_EQ(Focused(), "b10");
}

TEST_P(HiddenTest, AFocusedButtonThatCantBePressedAnyMoreHandsTheFocusToTheNearest) {
    MakeGrid();
    Frame();
    Focus("b11");
    GetParam().hide(*buttons["b11"]);
    Frame();
    const std::string now = Focused();
    // All four neighbours are 200 away, so each of them is a right answer and the test doesn't fix
    // how the tie is broken.
    EXPECT_TRUE(now == "b01" || now == "b10" || now == "b12" || now == "b21") << now;
    EXPECT_NE(buttons["b11"]->currentState(), SelectionState::Highlighted);
}

INSTANTIATE_TEST_SUITE_P(
    Hidden, HiddenTest,
    ::testing::Values(HiddenCase{"inactive", [](Button& b) { b.gameObject().SetActive(false); }},
                      HiddenCase{"disabled", [](Button& b) { b.SetEnabled(false); }},
                      HiddenCase{"not interactable", [](Button& b) { b.SetInteractable(false); }},
                      HiddenCase{"in a group that doesn't react",
                                 [](Button& b) { b.gameObject().AddComponent<CanvasGroup>().SetInteractable(false); }},
                      HiddenCase{"faded out",
                                 [](Button& b) { b.gameObject().AddComponent<CanvasGroup>().SetAlpha(0); }},
                      HiddenCase{"covered", [](Button& b) {
                                     // Created last under the same parent, so it is drawn over the
                                     // button, and its image takes the taps. No position is given:
                                     // "b11" sits at the canvas's centre, and 140 square covers
                                     // its 100.
                                     auto& cover = b.gameObject().scene().CreateObject("cover", b.transform().parent());
                                     cover.AddComponent<RectTransform>().SetSizeDelta({140, 140});
                                     cover.AddComponent<UiImage>();
                                 }}));

TEST_F(FocusTest, TheFocusIsDroppedWhenItsObjectGoes) {
    MakeGrid();
    Frame();
    Focus("b11");
    // A Ref reads as null once its object is destroyed, whereas the plain pointer in the map can't
    // tell.
    Ref<Button> focused = buttons["b11"];
    Destroy(buttons["b11"]->gameObject());
    Frame();
    EXPECT_EQ(focused.get(), nullptr);
    EXPECT_EQ(Focused(), "") << "nothing focused once it has gone at the end of the frame";
    Frame();
    EXPECT_NE(Focused(), "") << "the nearest one the frame after";
    PressKey(Key::Enter);
    EXPECT_EQ(clicks[Focused()], 1) << "the new focus presses";
}

TEST_F(FocusTest, APopupTakesTheFocusAndGivesItBackWhenItCloses) {
    MakeGrid();
    Frame();
    Focus("b02");
    // A popup on a canvas above: a backdrop over the whole screen and two buttons side by side.
    Canvas& popup = MakeCanvas(10, "popup");
    RectTransform& backdrop = MakeRect(popup.rectTransform(), "backdrop", {0, 0});
    // Anchors from corner to corner with a size of 0 stretch the backdrop over the whole canvas.
    // That covers the grid, so its buttons no longer count as places to go.
    backdrop.SetAnchors({0, 0}, {1, 1});
    backdrop.gameObject().AddComponent<UiImage>();
    MakeButton(backdrop, "no", {200, 100}, {-150, -300});
    MakeButton(backdrop, "yes", {200, 100}, {150, -300}).SetSelectFirst(true);
    Frame();
    EXPECT_EQ(Focused(), "yes");
    // Both popup buttons are below the grid, so Up would lead straight into it if covered buttons
    // weren't passed over. The first Left reaches "no", and the remaining keys find nothing
    // further.
    for (Key key : {Key::Left, Key::Up, Key::Left, Key::Down}) {
        PressKey(key);
        EXPECT_TRUE(Focused() == "no" || Focused() == "yes") << "left the popup for " << Focused();
    }
    EXPECT_EQ(Focused(), "no");
    // The focus must return to "b02", which is neither marked to come first nor nearest the
    // centre, so the earlier place has to be remembered.
    popup.gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(Focused(), "b02") << "back where it was on the screen below";
}

TEST_F(FocusTest, APointerHidesTheFocus) {
    MakeGrid();
    Frame();
    // Gives the pointer a resting place before the focus is shown. One pixel away from it is
    // ignored, ten pixels count as use.
    MoveTo({100, 100});
    Focus("b00");
    MoveTo({101, 100});
    EXPECT_TRUE(events->focus().shown()) << "a mouse reported where it rests isn't used";
    MoveTo({110, 100});
    EXPECT_FALSE(events->focus().shown());
    EXPECT_EQ(buttons["b00"]->currentState(), SelectionState::Normal);
}

// A level's screen: a touch panel over the whole screen taking the jump, and the pause button in a corner.
TEST_F(FocusTest, SpaceInALevelStaysAJumpAndNeverPressesTheFocusedButton) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.rectTransform(), "touch", {0, 0});
    panel.SetAnchors({0, 0}, {1, 1});
    panel.gameObject().AddComponent<UiImage>();
    int touches = 0;
    panel.gameObject().AddComponent<EventTrigger>().AddEntry(EventTriggerType::PointerDown,
                                                             [&](PointerEventData&) { ++touches; });
    // Made after the panel, so it lies above it, in the top right corner. A tap at the centre
    // doesn't touch it.
    MakeButton(canvas.rectTransform(), "pause", {100, 100}, {860, 440});
    Frame();
    PressKey(Key::Space);
    EXPECT_EQ(touches, 1) << "a jump";
    EXPECT_FALSE(events->focus().shown()) << "no focus before an arrow";
    // The panel has only an EventTrigger and can't hold the focus, so the pause button is the one
    // place a direction can show it.
    PressKey(Key::Down);
    EXPECT_EQ(Focused(), "pause");
    // Pressed while "pause" has the focus. Space goes to the pointer's place all the same, unlike
    // Enter or south, and hides the focus like any other touch.
    engine.input().PushKey(Key::Space, true);
    Frame();
    EXPECT_EQ(touches, 2) << "still a jump";
    EXPECT_FALSE(events->focus().shown()) << "the jump hid the focus";
    engine.input().PushKey(Key::Space, false);
    Frame();
    // Works as a tap here because the jump before hid the focus; with "pause" still focused, south
    // would have pressed it.
    PressKey(Key::GamepadSouth);
    EXPECT_EQ(touches, 3) << "south without a focus jumps too";
    EXPECT_EQ(clicks["pause"], 0);
}

TEST_F(FocusTest, AMoveHandlerCanTakeAMoveBeforeTheFocusFollowsIt) {
    struct Wheel : Component, IMoveHandler {
        // Called with the button the focus is about to go to, which may be null. Returning true
        // uses up the move and the focus stays; false lets it go ahead.
        bool OnMove(MoveDirection direction, Selectable&, Selectable* next) override {
            seen.push_back(next != nullptr ? next->gameObject().name() : "");
            return direction == MoveDirection::Up || direction == MoveDirection::Down;
        }
        std::vector<std::string> seen;
    };
    MakeGrid();
    // Sits on the same object as the focused button, which is where the move is offered first.
    auto& wheel = buttons["b11"]->gameObject().AddComponent<Wheel>();
    Frame();
    Focus("b11");
    PressKey(Key::Up);
    EXPECT_EQ(Focused(), "b11") << "the wheel took up";
    PressKey(Key::Right);
    EXPECT_EQ(Focused(), "b12") << "and let right through";
    EXPECT_EQ(wheel.seen, (std::vector<std::string>{"b01", "b12"}));
}

// A 400×400 list window with ten 300×100 buttons in a column, 150 apart: three in view at a time.
TEST_F(FocusTest, AListScrollsToShowTheFocusedButton) {
    Canvas& canvas = MakeCanvas();
    RectTransform& viewport = MakeRect(canvas.rectTransform(), "viewport", {400, 400});
    viewport.gameObject().AddComponent<UiImage>();
    viewport.gameObject().AddComponent<RectMask2D>();
    // Anchored and pivoted at its top edge, the content shows its start at y 0, and a larger y
    // scrolls further down the list.
    RectTransform& content = MakeRect(viewport, "content", {0, 1500}, {0, 0}, {0.5f, 1});
    content.SetAnchors({0, 1}, {1, 1});
    auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    for (int i = 0; i < 10; ++i) {
        RectTransform& item = MakeRect(content, Named("i", i), {300, 100}, {0, -25.0f - 150.0f * i}, {0.5f, 1});
        item.gameObject().AddComponent<UiImage>();
        // Stored without a click counter, unlike in MakeButton, so this test counts the clicks on
        // "i9" itself further down.
        buttons[item.gameObject().name()] = &item.gameObject().AddComponent<Button>();
    }
    Frame();
    Focus("i0");
    for (int i = 0; i < 9; ++i) {
        // Items outside the window are masked and would take no tap, yet the focus has to reach
        // them and bring them into view.
        PressKey(Key::Down);
    }
    EXPECT_EQ(Focused(), "i9") << "reached past the window";
    const UiRect shown = buttons["i9"]->gameObject().GetComponent<RectTransform>()->WorldBounds();
    const UiRect window = viewport.WorldBounds();
    EXPECT_GE(shown.min.y, window.min.y);
    EXPECT_LE(shown.max().y, window.max().y);
    // The bottom of "i9" is 25 + 9 × 150 + 100 = 1475 below the content's top, so the 400 high
    // window shows all of it from 1075 on. 1099 leaves 24 to spare and stays within the list's end
    // at 1500 - 400 = 1100.
    EXPECT_NEAR(content.anchoredPosition().y, 1099, 1) << "just far enough to show it with a margin";
    int clicked = 0;
    buttons["i9"]->OnClick().Subscribe([&](const Unit&) { ++clicked; });
    PressKey(Key::Enter);
    EXPECT_EQ(clicked, 1);
}

// A list to read, with nothing to focus in it: the list's window is the focus stop, with a back button above.
TEST_F(FocusTest, KeysScrollAListWithoutControlsAndMoveOnAtItsEnd) {
    Canvas& canvas = MakeCanvas();
    MakeButton(canvas.rectTransform(), "back", {100, 100}, {0, 400});
    RectTransform& viewport = MakeRect(canvas.rectTransform(), "list", {400, 400});
    viewport.gameObject().AddComponent<UiImage>();
    viewport.gameObject().AddComponent<RectMask2D>();
    RectTransform& content = MakeRect(viewport, "content", {0, 1000}, {0, 0}, {0.5f, 1});
    content.SetAnchors({0, 1}, {1, 1});
    viewport.gameObject().AddComponent<ScrollRect>().SetContent(&content);
    // A bare Selectable can hold the focus without being a button. ScrollKeys beside it turns up
    // and down into scrolling as long as there is some way left to go.
    auto& stop = viewport.gameObject().AddComponent<Selectable>();
    viewport.gameObject().AddComponent<ScrollKeys>();
    Frame();
    ASSERT_TRUE(events->focus().Focus(&stop));
    std::vector<float> positions;
    for (Key key : {Key::Down, Key::Down, Key::Down, Key::Down, Key::Up}) {
        PressKey(key);
        positions.push_back(content.anchoredPosition().y);
    }
    // 40% of the view a step, and no further than the list's end (600 down).
    EXPECT_EQ(positions, (std::vector<float>{160, 320, 480, 600, 440}));
    EXPECT_EQ(Focused(), "list") << "scrolling keeps the focus";
    for (int i = 0; i < 3; ++i) {
        // From 440 the steps give 280, 120 and then 0, cut short from -40. A shortened step still
        // counts as scrolling, so it takes one more key to leave the list.
        PressKey(Key::Up);
    }
    EXPECT_EQ(content.anchoredPosition().y, 0);
    EXPECT_EQ(Focused(), "list") << "the last step reached the top";
    PressKey(Key::Up);
    EXPECT_EQ(Focused(), "back") << "at the top the focus moves on";
}

}  // namespace
}  // namespace engine::testing
