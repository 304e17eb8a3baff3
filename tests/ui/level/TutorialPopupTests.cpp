/*
 * Drives the tutorial popup through its real buttons and checks its pages, its close request and
 * its reset on each show. The fixture loads and initialises the popup; a test then gives it a
 * tutorial from a fixture file, shows it and taps. The popup announces through OnClosed that it
 * wants to close, and hiding it is left to the caller, so tests count those events.
 */
#include <memory>
#include <string>

#include "LevelUiFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Image.h"
#include "engine/ui/UiImage.h"
#include "meta/Tutorial.h"
#include "ui/level/TutorialPopup.h"

namespace clamber::testing {
namespace {

const std::string kFrameOf = "tutorial/panel/safe/frame/";

class TutorialPopupTest : public LevelUiTest {
protected:
    // The reference has to be bound in the initialiser list. Loading a scene there works because
    // the base fixture, with its engine, content and root scope, is already complete.
    TutorialPopupTest() : popup(Load<TutorialPopup>("scenes/popups/tutorial_popup")) {
        auto init = popup.InitializeAsync();
        Finish(init);
    }

    // The cast gives null if the file holds another kind of asset. Each call reads the file again
    // and returns a fresh tutorial.
    static std::shared_ptr<Tutorial> Fixture(const std::string& name) {
        return std::dynamic_pointer_cast<Tutorial>(
            engine::LoadDataAssetFile(SourcePath("tests/fixtures/ui_level/" + name + ".json"), nullptr));
    }
    // The tutorial is set before Show, which starts from its first step. On return the show
    // animation is over, so taps count.
    void ShowWith(const std::string& tutorial) {
        popup.SetTutorial(Fixture(tutorial));
        auto show = popup.Show();
        Finish(show);
    }
    std::string Text() { return TextAt(kFrameOf + "text").text(); }
    std::shared_ptr<engine::Image> Picture() {
        return Find(kFrameOf + "image").GetComponent<engine::UiImage>()->sprite();
    }

    TutorialPopup& popup;
};

TEST_F(TutorialPopupTest, TheNextButtonOrATapAnywhereTurnsThePagesAndThePastLastOneCloses) {
    auto closes = Count(popup.OnClosed());
    ShowWith("two_step_tutorial");
    EXPECT_EQ(Text(), "Tap the screen to jump.");
    EXPECT_EQ(Picture(), content->Load<engine::Image>("art/level/tutorial_hand").shared());
    Tap(kFrameOf + "text");  // a tap on the frame reaches the touch area behind it
    EXPECT_EQ(Text(), "Sticky boots run up walls and along ceilings.");
    EXPECT_EQ(Picture(), content->Load<engine::Image>("art/ui/icon_boot").shared());
    EXPECT_EQ(*closes, 0);
    // The second of two steps is showing, so this tap passes the end: a close is requested and the
    // index stays at 1 instead of moving to 2.
    Tap(kFrameOf + "next");
    EXPECT_EQ(*closes, 1) << "passing the last step asks to close";
    EXPECT_EQ(popup.currentTutorialStep(), 1);
}

TEST_F(TutorialPopupTest, AOneStepTutorialClosesOnTheFirstTapAfterTheShow) {
    auto closes = Count(popup.OnClosed());
    ShowWith("one_step_tutorial");
    // The back key turns the page just as a tap does, and with a single step the first press
    // already passes the last one.
    PressBack();
    EXPECT_EQ(*closes, 1);
}

TEST_F(TutorialPopupTest, TapsDuringTheShowAnimationAreIgnoredAndEachShowStartsAtStepZero) {
    auto closes = Count(popup.OnClosed());
    engine::Localization::Current().SetCurrentLanguage("Russian");
    popup.SetTutorial(Fixture("two_step_tutorial"));
    auto show = popup.Show();
    // Two frames begin the show and each tap below takes two more, six in all or 0.1 s, so the
    // show has to last longer than that for both taps to come too early.
    engine.RunFrames(2, kFrame);
    ASSERT_FALSE(show.IsCompleted());
    Tap(kFrameOf + "next");
    Tap(kFrameOf + "next");
    Finish(show);
    EXPECT_EQ(popup.currentTutorialStep(), 0);
    EXPECT_EQ(*closes, 0);
    EXPECT_EQ(Text(), "Коснитесь экрана, чтобы прыгнуть.") << "the step's term in the current language";

    // Moves on to step 1 first; otherwise the check for step 0 after the second show would hold
    // even without a reset.
    Tap(kFrameOf + "next");
    auto hide = popup.Hide();
    Finish(hide);
    // SetTutorial is not called again: the popup keeps its tutorial across a hide.
    auto again = popup.Show();
    Finish(again);
    EXPECT_EQ(popup.currentTutorialStep(), 0);
    EXPECT_EQ(Text(), "Коснитесь экрана, чтобы прыгнуть.");
}

// No tutorial is set, so there are no steps to pass; a tap must neither fail nor be taken for
// passing the last step.
TEST_F(TutorialPopupTest, WithoutATutorialTapsDoNothing) {
    auto closes = Count(popup.OnClosed());
    auto show = popup.Show();
    Finish(show);
    Tap(kFrameOf + "next");
    EXPECT_EQ(*closes, 0);
}

}  // namespace
}  // namespace clamber::testing
