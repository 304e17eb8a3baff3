/*
 * Follows a touch from the screen to the flags the player's states read. PlayerControls is tested
 * alone with scripted sessions of touches, switch-offs and waits. TouchHandler is tested for
 * pairing its down and up events, and TouchPanel with a loaded HUD scene in which pointer and key
 * input goes through the engine's event system. Frames matter throughout: time passes and input is
 * handled when RunFrame is called, so a test pushes input first, runs a frame and then looks at
 * the events it collected.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "player/PlayerControls.h"
#include "player/PlayerNoControlZone.h"
#include "player/TouchPanel.h"

namespace clamber {
namespace {

using engine::PointerPhase;

// One step of a scripted session with the controls: an action, or a check of what the states would read.
struct Step {
    // Touched, ThisFrame and Disabled compare a flag with the step's value, while the other
    // operations act on the controls or on time. EndOfStep stands for the player having finished a
    // step with the input.
    enum class Op { Wait, Down, Up, Off, OffTimed, On, EndOfStep, Pause, Resume, Touched, ThisFrame, Disabled } op;
    float value = 0;  // seconds to wait, the switch-off's length, or the expected flag (0 or 1)
};

struct ControlsCase {
    const char* name;
    std::vector<Step> steps;
};
void PrintTo(const ControlsCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerControlsTest : public ::testing::TestWithParam<ControlsCase> {
protected:
    // The time scale is static and outlives the engine member, so a session that ended while
    // paused would freeze game time for the tests after it.
    ~PlayerControlsTest() override { engine::Time::SetTimeScale(1); }
    engine::Engine engine;
};

// Plays one session from start to end on fresh controls. The checks are steps of the session as
// well, so their place in the list decides which moment they look at.
TEST_P(PlayerControlsTest, ControlsFollowTouchesAndSwitchOffs) {
    PlayerControls controls;
    int index = 0;
    for (const Step& step : GetParam().steps) {
        // Counted from 1, so the number in a failure message is the step's place in the session's
        // list.
        ++index;
        const bool expected = step.value != 0;
        switch (step.op) {
            case Step::Op::Wait:
                // Waiting is done in whole frames: 1.5 s becomes 90 frames. Rounding instead of
                // cutting keeps a product such as 89.9999 from losing a frame. Frames go on
                // running while the game is paused, although game time stands still.
                for (int i = 0; i < static_cast<int>(std::lround(step.value * 60)); ++i) {
                    engine.RunFrame(1.0f / 60.0f);
                }
                break;
            case Step::Op::Down:
                controls.TouchDown();
                break;
            case Step::Op::Up:
                controls.TouchUp();
                break;
            case Step::Op::Off:
                // Without the timer the length has no effect: one session switches off with 2,
                // waits 5 s and still has its touch ignored until On.
                controls.TurnOffControls(step.value, false);
                break;
            case Step::Op::OffTimed:
                controls.TurnOffControls(step.value, true);
                break;
            case Step::Op::On:
                controls.TurnOnControls();
                break;
            case Step::Op::EndOfStep:
                // Clears the flag for this frame alone; a finger that is still down keeps Touched
                // true.
                controls.ResetTouchedThisFrame();
                break;
            case Step::Op::Pause:
                engine::Time::SetTimeScale(0);
                break;
            case Step::Op::Resume:
                engine::Time::SetTimeScale(1);
                break;
            case Step::Op::Touched:
                EXPECT_EQ(controls.Touched(), expected) << "step " << index;
                break;
            case Step::Op::ThisFrame:
                EXPECT_EQ(controls.TouchedThisFrame(), expected) << "step " << index;
                break;
            case Step::Op::Disabled:
                EXPECT_EQ(controls.controlsDisabled(), expected) << "step " << index;
                break;
        }
    }
}

using O = Step::Op;
// A timed switch-off is ended by the next touch after its time, not by the clock: after 1 + 1.5 s
// of a 2 s zone the controls still read as disabled, and the following Down both enables them and
// counts as a touch. Entering again restarts the time: 1.5 + 1 s after the first entry only 1 s of
// the second has passed, so the touch is ignored, and 1.5 s later it is accepted. A finger already
// down when the controls go off stays touched until it is lifted.
INSTANTIATE_TEST_SUITE_P(
    Sessions, PlayerControlsTest,
    ::testing::Values(
        ControlsCase{"TouchIsSeenByExactlyOneStep",
                     {{O::Down},
                      {O::Down},
                      {O::ThisFrame, 1},
                      {O::Touched, 1},
                      {O::EndOfStep},
                      {O::ThisFrame, 0},
                      {O::Touched, 1},
                      {O::Up},
                      {O::Touched, 0}}},
        ControlsCase{"TimedZoneIgnoresTouchesUntilItsTimeIsUp",
                     {{O::OffTimed, 2},
                      {O::Wait, 1},
                      {O::Down},
                      {O::Touched, 0},
                      {O::ThisFrame, 0},
                      {O::Up},
                      {O::Wait, 1.5f},
                      {O::Disabled, 1},
                      {O::Down},
                      {O::Touched, 1},
                      {O::ThisFrame, 1},
                      {O::Disabled, 0}}},
        ControlsCase{"UntimedZoneIgnoresTouchesUntilLeft",
                     {{O::Off, 2}, {O::Wait, 5}, {O::Down}, {O::Touched, 0}, {O::On}, {O::Down}, {O::Touched, 1}}},
        ControlsCase{"TouchHeldThroughASwitchOffStaysHeldUntilReleased",
                     {{O::Down}, {O::Off, 0}, {O::Touched, 1}, {O::Up}, {O::Touched, 0}, {O::Down}, {O::Touched, 0}}},
        ControlsCase{"PausedGameTimeDoesNotUseUpASwitchOff",
                     {{O::OffTimed, 2},
                      {O::Pause},
                      {O::Wait, 5},
                      {O::Down},
                      {O::Touched, 0},
                      {O::Resume},
                      {O::Wait, 2.5f},
                      {O::Down},
                      {O::Touched, 1}}},
        ControlsCase{"ZoneEnteredAgainRestartsItsTime",
                     {{O::OffTimed, 2},
                      {O::Wait, 1.5f},
                      {O::OffTimed, 2},
                      {O::Wait, 1},
                      {O::Down},
                      {O::Touched, 0},
                      {O::Wait, 1.5f},
                      {O::Down},
                      {O::Touched, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TouchHandlerTest, EachTouchRaisesOneDownAndOneUp) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("touch");
    scene.Run();
    auto& handler = scene.CreateObject("handler").AddComponent<TouchHandler>();
    std::vector<std::string> seen;
    auto downs = handler.OnTouchDown().Subscribe([&](const engine::Unit&) { seen.push_back("down"); });
    auto ups = handler.OnTouchUp().Subscribe([&](const engine::Unit&) { seen.push_back("up"); });
    // An up without a down before it must raise nothing, and neither must the repeated down and up
    // below, so six calls in all leave just one pair.
    handler.TouchUp();
    handler.TouchDown();
    handler.TouchDown();
    handler.TouchUp();
    handler.TouchUp();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
    // The callbacks write to seen by reference, and seen goes out of scope before the engine that
    // holds the handler.
    downs.Dispose();
    ups.Dispose();
}

// The HUD of the fixture: a transparent full-screen touch area, a pause button in the top right corner, and
// the touch panel reading the area.
class TouchPanelTest : public ::testing::Test {
protected:
    // The types are registered before the scene is loaded, since the loader has to know the
    // components named in the file. Input and display get the same size, so the pointer positions
    // used in the tests match the layout. The panel exists only once the scene is loaded, hence
    // the late subscription, and the closing frame lets the HUD settle before the first pointer
    // arrives.
    TouchPanelTest() {
        engine::RegisterUiTypes();
        RegisterTouchInputTypes();
        engine.AddSystem(std::make_unique<engine::EventSystem>());
        engine.input().SetScreenSize({1920, 1080});
        engine::Display::Current().SetSize({1920, 1080});
        scene = &engine::LoadSceneFile(engine.scenes(),
                                       std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/ui/touch_panel.json", "hud");
        scene->Run();
        panel = scene->FindByIdPath("input")->GetComponent<TouchPanel>();
        downs = panel->OnTouchDown().Subscribe([this](const engine::Unit&) { seen.push_back("down"); });
        ups = panel->OnTouchUp().Subscribe([this](const engine::Unit&) { seen.push_back("up"); });
        Frame();
    }
    // Ends the subscriptions while seen still exists, as the callbacks reach it through this. One
    // test has disposed them already, so a second Dispose has to do no harm.
    ~TouchPanelTest() override {
        downs.Dispose();
        ups.Dispose();
    }

    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    // Gives each pointer event a frame of its own, so its effect on seen can be checked as soon as
    // this returns.
    void Pointer(PointerPhase phase, glm::vec2 at, int32_t id = 0) {
        engine.input().PushPointer(phase, id, at);
        Frame();
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
    TouchPanel* panel = nullptr;
    std::vector<std::string> seen;
    engine::Disposable downs;
    engine::Disposable ups;
};

TEST_F(TouchPanelTest, SlidingOffThePanelReleasesOnce) {
    Pointer(PointerPhase::Down, {600, 600});
    Pointer(PointerPhase::Down, {900, 600}, 1);  // a second finger: still the same touch
    // Still over the panel, so neither the movement nor the second finger may add to the single
    // down.
    Pointer(PointerPhase::Move, {1000, 500});
    EXPECT_EQ(seen, std::vector<std::string>{"down"});
    // Onto the pause button, which lies over the panel: the panel counts that as a release.
    Pointer(PointerPhase::Move, {1840, 80});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
    Pointer(PointerPhase::Up, {1840, 80});
    Pointer(PointerPhase::Up, {900, 600}, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"})) << "lifting afterwards raises nothing";
    // Both fingers are up by now; a release caused by sliding off must not keep the panel from
    // taking a new touch.
    Pointer(PointerPhase::Down, {600, 600});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "down"})) << "the next touch is a new one";
}

TEST_F(TouchPanelTest, TapOnAControlAboveThePanelIsNoTouch) {
    // The pause button lies above the touch area at this point and takes the pointer, so the panel
    // beneath must hear nothing of it.
    Pointer(PointerPhase::Down, {1840, 80});
    Pointer(PointerPhase::Up, {1840, 80});
    EXPECT_TRUE(seen.empty());
}

TEST_F(TouchPanelTest, HeldSpaceIsAHeldTouch) {
    engine.input().PushKey(engine::Key::Space, true);
    Frame();
    // The key is pushed once and stays held over two frames; the second one must not raise another
    // down.
    Frame();
    EXPECT_EQ(seen, std::vector<std::string>{"down"});
    engine.input().PushKey(engine::Key::Space, false);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

// The panel puts its entries on a trigger that belongs to another object, the target. They would
// outlive the panel unless it takes them off when destroyed.
TEST_F(TouchPanelTest, PanelGoingAwayTakesItsEntriesAlong) {
    auto* trigger = scene->FindByIdPath("hud/touch")->GetComponent<engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr) << "added to the target when the panel started";
    EXPECT_EQ(trigger->entries().size(), 3u);
    engine::Destroy(panel->gameObject());
    // Destruction is given a frame to take effect before the entries are counted.
    Frame();
    EXPECT_TRUE(trigger->entries().empty());
    downs.Dispose();
    ups.Dispose();
    // Touches the place where the panel used to listen; an entry left behind would now call into a
    // destroyed component.
    Pointer(PointerPhase::Down, {600, 600});
    Pointer(PointerPhase::Up, {600, 600});
}

// The reverse order of destruction: the trigger holding the panel's entries goes first, so the
// panel must see its target as null and must not reach for the trigger when it is destroyed in
// turn.
TEST_F(TouchPanelTest, TargetGoingFirstLeavesThePanelHarmless) {
    engine::Destroy(*scene->FindByIdPath("hud"));
    Frame();
    EXPECT_EQ(panel->TargetPanel(), nullptr);
    engine::Destroy(panel->gameObject());
    Frame();
}

TEST_F(TouchPanelTest, ZoneFieldsComeFromTheScene) {
    auto* zone = scene->FindByIdPath("zone")->GetComponent<PlayerNoControlZone>();
    EXPECT_TRUE(zone->UseTimer());
    EXPECT_FLOAT_EQ(zone->NoControlTime(), 2.0f);
}

TEST(TouchPanelWithoutTargetTest, ReportsTheMissingTarget) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("touch");
    scene.Run();
    // Capturing starts before the component is added, so the message is caught whether it comes on
    // adding or in the frame that follows.
    engine::LogCapture log;
    scene.CreateObject("input").AddComponent<TouchPanel>();
    engine.RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "TouchPanel input has no target panel: touches won't reach the player"));
}

}  // namespace
}  // namespace clamber
