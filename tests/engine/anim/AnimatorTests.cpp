/*
 * Drives an Animator by hand over a small rig and checks the poses, sprites and tints it writes,
 * then checks that broken controllers are refused on loading. The fixture builds one controller
 * that the tests share as a pattern, each getting a fresh copy. A test picks a state with Play, a
 * cross-fade or a parameter, moves time on with Evaluate and reads the scene objects back.
 * Transitions are decided inside Evaluate, so a changed parameter shows in the state name after
 * the next step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// For position and rotation curves, which don't use the colour; white just fills the field.
AnimationKey Key(float time, glm::vec3 value) {
    return {time, value, Color::White()};
}
AnimationKey Tint(float time, Color color) {
    return {time, glm::vec3(0.0f), color};
}

AnimatorState State(std::string name) {
    AnimatorState state;
    state.name = std::move(name);
    return state;
}

// Each call makes a separate image, so tests can tell frames apart by comparing pointers.
std::shared_ptr<Image> Frame() {
    return Image::FromSurface(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888));
}

// A rig with an arm and a face. Wave moves the arm along x (1 unit a second, looping), Raise turns it to
// 90° and holds, Blink flips the face's frames at 10 a second and flushes it red.
class AnimatorTest : public ::testing::Test {
protected:
    // Builds the rig before the controller, whose curves find their targets by the child names
    // "arm" and "face". The controller gets its states, parameters and transitions first, then
    // OnLoaded, which the loader isn't there to call, and only then goes to the animator. The
    // scene runs last, with everything in place.
    void SetUp() override {
        _scene = &_engine.scenes().CreateScene("rig");
        _rig = &_scene->CreateObject("rig");
        _arm = &_scene->CreateObject("arm", &_rig->transform());
        _face = &_scene->CreateObject("face", &_rig->transform()).AddComponent<SpriteRenderer>();
        _rest = Frame();
        // The face's own sprite, set before the animator exists; Rest has no frames, so fading to
        // Rest should bring this one back.
        _face->SetSprite(_rest);
        _frames = {Frame(), Frame(), Frame()};

        AnimatorState rest = State("Rest");
        AnimatorState wave = State("Wave");
        wave.clip.curves.push_back({"arm", CurveProperty::Position, {Key(0, {0, 0, 0}), Key(1, {1, 0, 0})}});
        // Speed starts at 1, so Wave plays at its normal rate unless a test changes it.
        wave.speedParameter = "Speed";
        AnimatorState raise = State("Raise");
        raise.clip.loop = false;
        raise.clip.curves.push_back({"arm", CurveProperty::Rotation, {Key(0, {0, 0, 0}), Key(1, {0, 0, 90})}});
        AnimatorState blink = State("Blink");
        blink.clip.loop = false;
        blink.clip.frameRate = 10;
        blink.clip.frames = _frames;
        blink.clip.framesPath = "face";
        blink.clip.curves.push_back({"face", CurveProperty::Tint, {Tint(0, {1, 0, 0, 1})}});
        auto controller = std::make_shared<AnimatorController>();
        controller->SetStates({rest, wave, raise, blink});
        controller->SetParameters({{"Moving", ParameterType::Bool, false, 0.0f},
                                   {"Speed", ParameterType::Float, false, 1.0f},
                                   {"Stopped", ParameterType::Bool, false, 0.0f}});
        // Wave needs both of its conditions to leave. Raise has none and leaves by time alone, at
        // exit time 1.0, the end of its one-second clip.
        controller->SetTransitions(
            {{"Rest", "Wave", 0.2f, 0, {{"Moving", ConditionMode::If, 0}}},
             {"Wave", "Rest", 0.0f, 0, {{"Stopped", ConditionMode::If, 0}, {"Moving", ConditionMode::IfNot, 0}}},
             {"Raise", "Rest", 0.5f, 1.0f, {}}});
        controller->OnLoaded();
        _animator = &_rig->AddComponent<Animator>();
        _animator->SetController(controller);
        _scene->Run();
    }

    glm::vec3 arm() const { return _arm->transform().localPosition(); }
    float armAngle() const { return _arm->transform().localEulerAngles().z; }

    Engine _engine;
    Scene* _scene = nullptr;
    GameObject* _rig = nullptr;
    GameObject* _arm = nullptr;
    SpriteRenderer* _face = nullptr;
    std::shared_ptr<Image> _rest;
    std::vector<std::shared_ptr<Image>> _frames;
    Animator* _animator = nullptr;
};

// The second argument of Play is the point in the clip to start from, and the pose is written
// without waiting for Evaluate. At s = 0.5 the eased curve gives 3 × 0.25 - 2 × 0.125 = 0.5.
TEST_F(AnimatorTest, PlayShowsTheStateAtOnceAndCurvesPassSmoothlyThroughTheirKeys) {
    EXPECT_EQ(_animator->currentStateName(), "Rest");
    _animator->Play("Wave", 0.5f);
    EXPECT_NEAR(arm().x, 0.5f, 1e-5f);
    _animator->Evaluate(0.25f);
    // Between two flat keys the curve eases: 3s² - 2s³ at s = 0.75.
    EXPECT_NEAR(arm().x, 0.84375f, 1e-5f);
    // Time is now 0.5 + 0.25 + 0.5 = 1.25, which wraps to 0.25 and gives about 0.156.
    _animator->Evaluate(0.5f);
    EXPECT_NEAR(arm().x, 0.25f * 0.25f * (3 - 2 * 0.25f), 1e-5f) << "looped round";
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePoseShownToTheNewState) {
    // Starting Raise at its end gives the full 90° as the pose to fade from.
    _animator->Play("Raise", 1.0f);
    EXPECT_NEAR(armAngle(), 90.0f, 1e-3f);
    _animator->CrossFadeInFixedTime("Wave", 1.0f);
    _animator->Evaluate(0.5f);
    EXPECT_TRUE(_animator->IsInTransition());
    // The state being faded to counts as current from the start of the fade.
    EXPECT_EQ(_animator->currentStateName(), "Wave");
    // Wave doesn't turn the arm, so the turn fades back to its rest pose.
    EXPECT_NEAR(armAngle(), 45.0f, 1e-2f);
    // Wave has run for 0.5 s and stands at x = 0.5; half the fade's weight makes that 0.25.
    EXPECT_NEAR(arm().x, 0.5f * 0.5f, 1e-4f) << "halfway to Wave's pose at 0.5 s";
    _animator->Evaluate(0.5f);
    EXPECT_FALSE(_animator->IsInTransition());
    EXPECT_NEAR(armAngle(), 0.0f, 1e-3f);
}

TEST_F(AnimatorTest, CrossFadingInTheMiddleOfACrossFadeStartsFromWhatIsShown) {
    _animator->Play("Raise", 1.0f);
    _animator->CrossFadeInFixedTime("Rest", 1.0f);
    // Halfway from Raise's 90° to Rest's 0° the arm shows 45°, which is neither state's own pose.
    _animator->Evaluate(0.5f);
    _animator->CrossFadeInFixedTime("Raise", 1.0f);
    // A step of zero writes the pose with the new fade at its very start, so a jump would show
    // here.
    _animator->Evaluate(0.0f);
    EXPECT_NEAR(armAngle(), 45.0f, 1e-2f) << "no jump back to either end";
}

TEST_F(AnimatorTest, SpriteFramesFollowTheRateHoldTheLastAndTintFades) {
    _animator->Play("Blink");
    // The steps add up to 0.05, 0.15, 0.25 and 0.75 s. At 10 frames a second the first three fall
    // in the middle of frames 0, 1 and 2, away from rounding trouble at the edges; the last is
    // past the end and holds frame 2.
    const float times[] = {0.05f, 0.1f, 0.1f, 0.5f};
    const int expected[] = {0, 1, 2, 2};
    for (int i = 0; i < 4; ++i) {
        _animator->Evaluate(times[i]);
        EXPECT_EQ(_face->sprite(), _frames[expected[i]]) << "step " << i;
    }
    EXPECT_EQ(_face->color(), (Color{1, 0, 0, 1}));
    _animator->CrossFadeInFixedTime("Rest", 1.0f);
    _animator->Evaluate(0.25f);
    EXPECT_EQ(_face->sprite(), _frames[2]) << "frames switch at the fade's midpoint";
    // Colour blends all the way through the fade, unlike frames: green rises from the flush's 0
    // towards the resting 1, so a quarter of the way gives 0.25.
    EXPECT_NEAR(_face->color().g, 0.25f, 1e-4f);
    // At 0.75 the fade is past its midpoint, so the resting sprite is back although the fade
    // hasn't ended.
    _animator->Evaluate(0.5f);
    EXPECT_EQ(_face->sprite(), _rest);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndExitTimes) {
    _animator->SetBool("Moving", true);
    _animator->Evaluate(0.1f);
    EXPECT_EQ(_animator->currentStateName(), "Wave");
    // This meets only one of the two conditions for leaving Wave; Stopped is still false.
    _animator->SetBool("Moving", false);
    _animator->Evaluate(0.1f);
    EXPECT_EQ(_animator->currentStateName(), "Wave") << "every condition must hold";
    _animator->SetBool("Stopped", true);
    _animator->Evaluate(0.1f);
    EXPECT_EQ(_animator->currentStateName(), "Rest");

    _animator->Play("Raise");
    _animator->Evaluate(0.9f);
    EXPECT_EQ(_animator->currentStateName(), "Raise") << "before its exit time";
    // The clip reaches 1.1, past the exit time of 1.0. Rest is reported at once, though the fade
    // to it has only begun.
    _animator->Evaluate(0.2f);
    EXPECT_EQ(_animator->currentStateName(), "Rest");
}

TEST_F(AnimatorTest, AFloatParameterCanDriveAStatesSpeed) {
    _animator->Play("Wave");
    _animator->SetFloat("Speed", 0.5f);
    EXPECT_FLOAT_EQ(_animator->GetFloat("Speed"), 0.5f);
    // At half speed 0.4 s moves the one-second clip on by 0.2.
    _animator->Evaluate(0.4f);
    EXPECT_NEAR(_animator->normalizedTime(), 0.2f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreWarnedAboutOnceAndIgnored) {
    LogCapture log;
    _animator->Play("Wave");
    // Repeating the calls shows that the warnings don't pile up. Play and CrossFadeInFixedTime
    // both ask for Dance, yet share a single warning.
    for (int i = 0; i < 3; ++i) {
        _animator->Play("Dance");
        _animator->CrossFadeInFixedTime("Dance", 0.1f);
        // Asking for a parameter by the wrong type is treated like asking for one that doesn't
        // exist.
        _animator->SetBool("Speed", true);  // a float, not a bool
        _animator->SetFloat("Nope", 1);
    }
    EXPECT_EQ(_animator->currentStateName(), "Wave");
    EXPECT_EQ(log.Count("Animator on rig: no state named Dance"), 1u);
    EXPECT_EQ(log.Count("Animator on rig: no bool parameter named Speed"), 1u);
    EXPECT_EQ(log.Count("Animator on rig: no float parameter named Nope"), 1u);
}

TEST_F(AnimatorTest, TheAnimatorSystemPosesEnabledAnimatorsOnTheirClock) {
    _engine.AddSystem(std::make_unique<AnimatorSystem>());
    _animator->Play("Wave");
    // Fifteen frames of 1/60 s make 0.25 s, a quarter of Wave's clip. Here the system moves the
    // animator on, with no call to Evaluate.
    _engine.RunFrames(15, 1.0f / 60.0f);
    EXPECT_NEAR(_animator->normalizedTime(), 0.25f, 1e-4f);
    _animator->SetEnabled(false);
    _engine.RunFrames(15, 1.0f / 60.0f);
    EXPECT_NEAR(_animator->normalizedTime(), 0.25f, 1e-4f) << "a disabled animator stands still";
}

TEST(AnimatorControllerTest, BrokenControllersFailToLoadWithTheReason) {
    Engine engine;
    RegisterAnimTypes();
    // One broken controller: the fields that go after "type" in the JSON, and a part of the
    // message they must cause.
    struct Case {
        const char* fields;
        const char* message;
    };
    const Case cases[] = {
        {R"("_states": [{"_name": "A"}, {"_name": "A"}])", "two states are named A"},
        {R"("_states": [{"_name": ""}])", "a state has no name"},
        {R"("_states": [{"_name": "A"}], "_defaultState": "B")", "no state named B"},
        {R"("_states": [{"_name": "A"}], "_transitions": [{"_to": "B"}])", "goes to an unknown state B"},
        {R"("_states": [{"_name": "A"}], "_transitions": [{"_to": "A", "_conditions": [{"_parameter": "X"}]}])",
         "tests an unknown parameter X"},
        {R"("_states": [{"_name": "A", "_speedParameter": "S"}])", "unknown speed parameter S"},
    };
    std::string file = ::testing::TempDir() + "broken_controller.json";
    for (const Case& c : cases) {
        std::ofstream(file) << R"({"type": "AnimatorController", )" << c.fields << "}";
        try {
            LoadDataAssetFile(file);
            ADD_FAILURE() << "loaded " << c.fields;
        } catch (const std::exception& error) {
            // Only a part is compared, so the loader may put the file or the field around the
            // reason.
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace engine
