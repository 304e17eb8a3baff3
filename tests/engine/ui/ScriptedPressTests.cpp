/*
 * Plays input scripts that press interface elements by name, and checks both the clicks they cause
 * and the message a run fails with when a press can't land. A script line gives a frame number,
 * the word press and an object's name. The player runs as an engine system and has the locator
 * turn the name into a point on the frame of the press; the release follows one frame later and
 * completes the click. Tests build their buttons, call Play() and only then run frames, since
 * scripted frames count from there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "UiTestWorld.h"
#include "engine/core/GameError.h"
#include "engine/core/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPressLocator.h"

namespace engine::testing {
namespace {

// The members are public because the lambdas in the table of unpressable cases reach them from
// outside the class.
class ScriptedPressTest : public UiTestWorld {
public:
    ScriptedPressTest() : canvas(MakeCanvas()) {}

    Button& MakeButton(RectTransform& parent, const std::string& name, glm::vec2 position = {0, 0}) {
        RectTransform& rect = MakeRect(parent, name, {200, 100}, position);
        rect.gameObject().AddComponent<UiImage>();
        auto& button = rect.gameObject().AddComponent<Button>();
        // The name is captured by value: the parameter is often a temporary string that is gone
        // long before the click arrives.
        subscriptions.push_back(button.OnClick().Subscribe([this, name](const Unit&) { clicks.push_back(name); }));
        return button;
    }

    void Play(const std::string& script) {
        // "ui.input" stands for a file name and comes back at the front of error messages,
        // followed by the line number. The locator is handed over as a function and does its
        // search during the run, not here.
        engine.AddSystem(std::make_unique<InputScriptPlayer>(InputScript::Parse(script, "ui.input", {960, 540}),
                                                             UiPressLocator::Locate));
    }

    // The message a run of `frames` frames fails with; empty when it doesn't.
    std::string FailureOf(int frames) {
        // Only GameError is turned into text; another exception goes on to GoogleTest and fails
        // the test.
        try {
            engine.RunFrames(frames);
        } catch (const GameError& error) {
            return error.what();
        }
        return "";
    }

    Canvas& canvas;
    std::vector<std::string> clicks;
    // Declared after clicks, so it is destroyed before the list that the handlers write to.
    std::vector<Disposable> subscriptions;
};

TEST_F(ScriptedPressTest, PressClicksTheNamedButtonWhereverItIsAndReleasesOnTheNextFrame) {
    MakeButton(canvas.rectTransform(), "Play", {-500, 300});
    MakeButton(canvas.rectTransform(), "Shop Button", {400, -200});
    Play("2 press Play\n5 press Shop Button   # a name with a space\n");
    engine.RunFrames(2);
    EXPECT_TRUE(engine.input().GetPointer()) << "pressed on its frame";
    // Play's centre is 960 - 500 = 460 across and 540 + 300 = 840 up, which is 1080 - 840 = 240
    // counted down from the top, as the pointer counts.
    EXPECT_EQ(engine.input().pointerPosition(), glm::vec2(460, 240)) << "the centre of Play, y down";
    EXPECT_TRUE(clicks.empty()) << "a click needs the release";
    engine.RunFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    // This brings the run to frame 6: the second press falls on frame 5 and its release on frame
    // 6.
    engine.RunFrames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Shop Button"}));
}

// The button is inactive and at the centre when the script is parsed. Looking the name up at that
// moment would fail or press the wrong place, so the search has to wait for frame 3.
TEST_F(ScriptedPressTest, PressFindsAnElementThatMovedOrAppearedSinceTheScriptWasRead) {
    Button& play = MakeButton(canvas.rectTransform(), "Play");
    play.gameObject().SetActive(false);
    Play("3 press Play");
    engine.RunFrames(1);
    play.gameObject().SetActive(true);
    play.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
    engine.RunFrames(3);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(ScriptedPressTest, OfTwoElementsOfOneNameTheTopmostPressableIsPressed) {
    Canvas& popup = MakeCanvas(10, "popup");
    MakeButton(canvas.rectTransform(), "Close", {-300, 0});
    Button& top = MakeButton(popup.rectTransform(), "Close", {300, 0});
    // Both buttons record "Close", so a second handler on the popup's button tells which of them
    // was clicked. The popup canvas is above the other one through its order of 10.
    subscriptions.push_back(top.OnClick().Subscribe([this](const Unit&) { clicks.push_back("top"); }));
    Play("2 press Close");
    engine.RunFrames(3);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Close", "top"})) << "the popup's button, once";
}

// The problem is the exact text expected after the file, line and name, so a change of wording in
// the locator has to be made here too.
struct UnpressableCase {
    const char* name;
    // Spoils the 200×100 button "Play" at the screen's centre, on a full-screen background image.
    std::function<void(ScriptedPressTest&, Button& play)> spoil;
    const char* problem;
};
void PrintTo(const UnpressableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnpressableTest : public ScriptedPressTest, public ::testing::WithParamInterface<UnpressableCase> {};

TEST_P(UnpressableTest, FailsTheRunNamingTheLineTheNameAndWhy) {
    // The background takes taps itself and lies under the button. When the button lets a tap
    // through, the background is what would be hit, and the message must still give the button's
    // own trouble instead of calling it covered.
    RectTransform& background = MakeRect(canvas.rectTransform(), "background", {1920, 1080});
    background.gameObject().AddComponent<UiImage>();
    Button& play = MakeButton(background, "Play");
    GetParam().spoil(*this, play);
    Play("# the menu\n2 press Play");
    EXPECT_EQ(FailureOf(3), std::string("ui.input:2: press Play: ") + GetParam().problem);
    EXPECT_TRUE(clicks.empty());
}

// Each case breaks one condition of a press that would otherwise work, so the expected message can
// have only one cause.
const UnpressableCase kUnpressable[] = {
    {"Missing", [](ScriptedPressTest&, Button& play) { play.gameObject().SetName("Start"); },
     "no object has that name"},
    {"Inactive", [](ScriptedPressTest&, Button& play) { play.gameObject().SetActive(false); },
     "its object is inactive"},
    {"InADisabledCanvas", [](ScriptedPressTest& t, Button&) { t.canvas.SetEnabled(false); },
     "not in an enabled canvas"},
    {"GroupLetsTapsThrough",
     [](ScriptedPressTest&, Button& play) { play.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
     "a CanvasGroup above it lets taps through"},
    {"Covered",
     [](ScriptedPressTest& t, Button&) {
         // Added to the canvas after the background, the blocker is drawn over it and over the
         // button inside it.
         t.MakeRect(t.canvas.rectTransform(), "blocker", {1920, 1080}).gameObject().AddComponent<UiImage>();
     },
     "covered by \"blocker\""},
    {"NotInteractable", [](ScriptedPressTest&, Button& play) { play.SetInteractable(false); }, "not interactable"},
    {"InAGroupThatIsNotInteractable",
     [](ScriptedPressTest& t, Button&) { t.canvas.gameObject().AddComponent<CanvasGroup>().SetInteractable(false); },
     "not interactable"},
    {"NoRaycastTarget",
     [](ScriptedPressTest&, Button& play) { play.gameObject().GetComponent<UiImage>()->SetRaycastTarget(false); },
     "nothing on it takes taps (no raycast target)"},
    {"NothingTakesAPress", [](ScriptedPressTest&, Button& play) { Destroy(play); }, "nothing on it takes a press"},
    {"OffTheScreen",
     [](ScriptedPressTest&, Button& play) {
         // Measured from the centre, 960 + 1500 = 2460, which is beyond the 1920 pixels of the
         // screen.
         play.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({1500, 0});
     },
     "its centre (2460, 540) is off the screen"},
    {"HiddenByAMask",
     [](ScriptedPressTest& t, Button& play) {
         // The mask covers heights 390 to 690. The button's centre goes to 540 + 400 = 940,
         // outside the mask but still on the 1080-pixel screen, so only the mask can be to blame.
         RectTransform& viewport = t.MakeRect(t.canvas.rectTransform(), "viewport", {300, 300});
         viewport.gameObject().AddComponent<RectMask2D>();
         play.transform().SetParent(&viewport.transform(), false);
         play.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, 400});
     },
     "a mask above it hides its centre"},
};
INSTANTIATE_TEST_SUITE_P(Cases, UnpressableTest, ::testing::ValuesIn(kUnpressable),
                         [](const auto& info) { return std::string(info.param.name); });

// The two buttons fail for different reasons, so the message shows whose reason was picked.
TEST_F(ScriptedPressTest, OfTwoElementsOfOneNameNeitherPressableTheTopmostsProblemIsTold) {
    Canvas& popup = MakeCanvas(10, "popup");
    MakeButton(canvas.rectTransform(), "Close").SetInteractable(false);
    MakeButton(popup.rectTransform(), "Close", {300, 0})
        .gameObject()
        .AddComponent<CanvasGroup>()
        .SetBlocksRaycasts(false);
    Play("2 press Close");
    EXPECT_EQ(FailureOf(2), "ui.input:1: press Close: a CanvasGroup above it lets taps through");
}

}  // namespace
}  // namespace engine::testing
