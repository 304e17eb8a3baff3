/*
 * Taps the buttons of simple level screens by their paths in the loaded scenes and counts the
 * events that come out. A shared helper checks that a button raises its own event and no other;
 * the tests then add what is particular to a screen, such as a checkpoint button that can be
 * hidden or a back key that acts as one of the buttons.
 */
#include <functional>
#include <string>

#include "LevelUiFixture.h"
#include "ui/level/FirstTutorialScreen.h"
#include "ui/level/LoseScreen.h"
#include "ui/level/NewSkinPopup.h"
#include "ui/level/PauseScreen.h"

namespace clamber::testing {
namespace {

// The screens that are buttons and little else: each button raises its own event and nothing else.
class ButtonScreensTest : public LevelUiTest {
protected:
    // Taps each button in turn and checks that exactly its stream fired.
    void ExpectEachButtonRaisesItsEvent(
        const std::vector<std::pair<std::string, engine::IObservable<engine::Unit>*>>& buttons) {
        // All streams are counted from before the first tap, so an event raised by the wrong
        // button is seen too.
        std::vector<std::shared_ptr<int>> counts;
        for (const auto& [path, stream] : buttons) {
            counts.push_back(Count(*stream));
        }
        for (size_t tapped = 0; tapped < buttons.size(); ++tapped) {
            Tap(buttons[tapped].first);
            for (size_t i = 0; i < buttons.size(); ++i) {
                // Counts add up over the taps. With two buttons they read 1, 0 after the first tap
                // and 1, 1 after the second; a crossed wire shows as a 1 too early, and a double
                // event as a 2.
                EXPECT_EQ(*counts[i], i <= tapped ? 1 : 0)
                    << "after a tap on " << buttons[tapped].first << ", events of " << buttons[i].first;
            }
        }
    }
};

TEST_F(ButtonScreensTest, LoseScreenRestartsOrGoesOnFromTheCheckpointWhenThereIsOne) {
    auto& lose = Shown<LoseScreen>("scenes/ui/lose_screen");
    const std::string frame = "lose/panel/safe/frame/";
    ExpectEachButtonRaisesItsEvent(
        {{frame + "restart", &lose.OnRestart()}, {frame + "checkpoint", &lose.OnCheckPoint()}});
    // A fresh counter, started after the round of taps above, so it begins at 0 and sees only the
    // tap below.
    auto checkpoints = Count(lose.OnCheckPoint());
    lose.SetCheckPointState(false);
    EXPECT_FALSE(Find(frame + "checkpoint").activeSelf());
    // Switching the button on twice in a row must not make one tap count twice. The setter returns
    // the screen, which allows the chain.
    lose.SetCheckPointState(true).SetCheckPointState(true);
    Tap(frame + "checkpoint");
    EXPECT_EQ(*checkpoints, 1);
}

TEST_F(ButtonScreensTest, PauseScreenOffersContinueRestartCheckpointAndMenu) {
    auto& pause = Shown<PauseScreen>("scenes/ui/pause_screen");
    const std::string frame = "pause/panel/safe/frame/";
    ExpectEachButtonRaisesItsEvent({{frame + "continue", &pause.OnContinue()},
                                    {frame + "restart", &pause.OnRestart()},
                                    {frame + "checkpoint", &pause.OnCheckPoint()},
                                    {frame + "menu", &pause.OnBack()}});
    // The back key has no stream of its own: it raises the same event as the continue button.
    auto continues = Count(pause.OnContinue());
    PressBack();
    EXPECT_EQ(*continues, 1) << "the back key plays on";
    pause.SetCheckPointEnabled(false);
    EXPECT_FALSE(Find(frame + "checkpoint").activeSelf());
}

TEST_F(ButtonScreensTest, FirstTutorialScreenStartsOrCloses) {
    auto& first = Shown<FirstTutorialScreen>("scenes/ui/first_tutorial_screen");
    const std::string frame = "first_tutorial/panel/safe/frame/";
    ExpectEachButtonRaisesItsEvent({{frame + "start", &first.OnStart()}, {frame + "close", &first.OnClose()}});
    auto closes = Count(first.OnClose());
    PressBack();
    EXPECT_EQ(*closes, 1) << "the back key closes it";
}

TEST_F(ButtonScreensTest, NewSkinPopupClosesOnTheWayToTheShop) {
    auto& popup = Shown<NewSkinPopup>("scenes/popups/new_skin_popup");
    auto closes = Count(popup.OnClosed());
    // The dimmed background covers the rest of the panel, and a tap there must not close the popup
    // by accident.
    Tap("new_skin/panel/dim");
    EXPECT_EQ(*closes, 0) << "only its button leads on";
    Tap("new_skin/panel/safe/frame/shop");
    EXPECT_EQ(*closes, 1);
    EXPECT_EQ(popup.CanvasOrder(), 20) << "a shown popup lies above the screens";
}

}  // namespace
}  // namespace clamber::testing
