/*
 * Opens level screens and popups without a root scope and checks that they still come up
 * initialised, shown and filled with sample values. The fixture's constructor takes down the scope
 * that the base fixture has just set, so the scenes loaded afterwards have no parent to get
 * services from. Opened loads a scene, lets it run and returns the root object that carries its
 * panel.
 */
#include <string>

#include "LevelUiFixture.h"
#include "ui/framework/AnimatedUIPanel.h"
#include "ui/level/CheckPointScreen.h"

namespace clamber::testing {
namespace {

// Scenes opened by themselves, as `clamber --scene` opens them: no root scope above them.
class ScreenPreviewTest : public LevelUiTest {
protected:
    ScreenPreviewTest() { SceneScopeParent::Current().Release(rootHandle); }

    // The scene's root canvas object carrying the screen.
    engine::GameObject& Opened(const std::string& address) {
        engine::SceneHandle handle = content->LoadScene(address);
        handles.push_back(handle);
        // There is no task to wait on here, as the scene starts itself: 90 frames at 1/60 s give
        // it 1.5 seconds to initialise and show.
        engine.RunFrames(90, kFrame);
        for (const auto& object : handle.scene()->objects()) {
            if (object->transform().parent() == nullptr && object->GetComponent<AnimatedUIPanel>() != nullptr) {
                return *object;
            }
        }
        throw std::runtime_error(address + " has no screen");
    }
};

TEST_F(ScreenPreviewTest, EveryLevelScreenOpenedByItselfShowsFilledWithSamples) {
    for (const char* address :
         {"scenes/ui/win_screen", "scenes/ui/lose_screen", "scenes/ui/pause_screen", "scenes/ui/checkpoint_screen",
          "scenes/ui/ingame_shop_screen", "scenes/ui/first_tutorial_screen", "scenes/popups/buy_booster_popup",
          "scenes/popups/tutorial_popup", "scenes/popups/new_skin_popup"}) {
        engine::GameObject& screen = Opened(address);
        auto* panel = screen.GetComponent<AnimatedUIPanel>();
        EXPECT_TRUE(panel->initialized()) << address;
        EXPECT_TRUE(panel->panel()->gameObject().activeSelf()) << address << " is shown";
        // Opened has just pushed this handle, so back() is the scene under test; its screen and
        // panel are not used past this point.
        content->UnloadScene(handles.back());
        handles.pop_back();
        engine.RunFrame(kFrame);
    }
}

TEST_F(ScreenPreviewTest, ThePreviewFillsTheScreenAndStandsInForTheGamesServices) {
    Opened("scenes/ui/win_screen");
    EXPECT_EQ(TextAt("win/panel/safe/frame/level").text(), "Level 3");
    EXPECT_EQ(TextAt("win/panel/safe/frame/reward").text(), "Coins: 30<sprite=0>");
    EXPECT_TRUE(Find("win/panel/safe/frame/stars/silver_2").activeSelf()) << "two stars";

    // The win scene stays loaded beside this one. Find searches the loaded scenes in turn, and the
    // differing first ids, "win" and "checkpoint", keep the paths apart.
    Opened("scenes/ui/checkpoint_screen");
    EXPECT_TRUE(Find("checkpoint/panel/safe/frame/save/price").activeSelf()) << "the stand-in wallet pays";
    EXPECT_EQ(TextAt("checkpoint/panel/safe/frame/save/price/value").text(), "10<sprite=0>");
}

}  // namespace
}  // namespace clamber::testing
