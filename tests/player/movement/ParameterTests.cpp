/*
 * Checks which movement parameters are in force and what speeds they give. The first two tests
 * drive a CustomStickyMovementParameters directly, covering the order of its layers and then its
 * arithmetic. The later ones put a StickyMovementController on surfaces in a MovementTestWorld and
 * step it, so that a parameter set has to arrive through the collider the body holds, or through
 * an override. Sets are mostly compared by pointer, which tells apart two sets with equal values.
 */
#include <gtest/gtest.h>

#include "MovementTestWorld.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "player/movement/CustomStickyMovementParameters.h"
#include "player/movement/SurfaceMovementParamsContainer.h"

namespace clamber {
namespace {

using test::MovementTestWorld;
using test::Rounded;
using Source = CustomStickyMovementParameters::Source;

// Starts from the shared test values and overrides six of them; the rest, such as the detach grab
// angle, stay as they were. Each call makes a new object, so keep the pointer if a test compares
// identity.
std::shared_ptr<StickyMovementParams> Params(float forwardSpeed, float climbSpeed = 4.0f, float jumpSpeed = 10.0f) {
    StickyMovementParams::Values v = test::TestValues();
    v.forwardSpeed = forwardSpeed;
    v.forwardClimbSpeed = climbSpeed;
    v.baseJumpSpeed = jumpSpeed;
    v.constantSlideSpeed = 0.25f;
    v.detachTime = 1.5f;
    v.gravity = glm::vec2(1.0f, -2.0f);
    return std::make_shared<StickyMovementParams>(v);
}

enum class Layer { Base, Ground, Modifier };

// The steps run in order on one object, so a row's expectations depend on all the rows before it.
struct LayerStep {
    Layer layer;
    bool set;            // set the layer's source, or clear it
    const char* source;  // the source in force after the step: "base", "ground", "modifier"
    const char* log;     // the line logged, or "" for none
};

TEST(CustomParametersTest, TheModifierWinsOverTheGroundWhichWinsOverTheBase) {
    std::map<std::string, Source> sources{{"base", Params(1)}, {"ground", Params(2)}, {"modifier", Params(3)}};
    CustomStickyMovementParameters custom;
    const std::vector<LayerStep> steps{
        {Layer::Ground, false, "", ""},  // nothing at all yet: stays without a source, says nothing
        {Layer::Base, true, "base", "BASE"},
        {Layer::Ground, true, "ground", "GROUND"},
        {Layer::Modifier, true, "modifier", "MODIFIER"},
        {Layer::Ground, false, "modifier", "MODIFIER"},  // leaving a surface inside a zone
        {Layer::Ground, true, "modifier", "MODIFIER"},
        {Layer::Modifier, false, "ground", "GROUND"},  // leaving the zone returns to the surface's set
        {Layer::Ground, false, "base", "BASE"},
        {Layer::Base, false, "base", ""},  // with all three gone the last set stays
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const LayerStep& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        // A new capture for each step, so the counts below cover that step's call alone.
        engine::LogCapture log;
        const char* name = step.layer == Layer::Base ? "base" : step.layer == Layer::Ground ? "ground" : "modifier";
        Source source = step.set ? sources[name] : nullptr;
        if (step.layer == Layer::Base) {
            custom.SetBaseFrom(source);
        } else if (step.layer == Layer::Ground) {
            custom.SetBaseGroundFrom(source);
        } else {
            custom.SetBaseModifierFrom(source);
        }
        // An empty source name stands for no source at all, which is true only before the first
        // set is given.
        EXPECT_EQ(custom.Current(), step.source[0] ? sources[step.source] : nullptr);
        // A call that leaves a layer in force logs the winner even when it has not changed:
        // clearing and setting the ground under a modifier both log MODIFIER.
        if (step.log[0] != '\0') {
            EXPECT_EQ(log.Count(step.log), 1u);
            EXPECT_EQ(log.lines().size(), 1u);
        } else {
            EXPECT_TRUE(log.lines().empty());
        }
    }
}

TEST(CustomParametersTest, MultipliersBonusAndSlideDownShapeTheValues) {
    CustomStickyMovementParameters custom;
    EXPECT_EQ(custom.ForwardSpeed(), 0.0f) << "no source yet reads as zero";
    EXPECT_EQ(custom.Gravity(), glm::vec2(0.0f));
    custom.SetBaseFrom(Params(6.0f, 4.0f, 10.0f));
    custom.SpeedMultiplication = 1.5f;
    custom.SpeedSlidingBonus = 0.5f;
    custom.JumpSpeedMultiplication = 2.0f;
    // The multiplier applies before the bonus: 6 x 1.5 + 0.5 = 9.5, and for climbing 4 x 1.5 + 0.5
    // = 6.5.
    EXPECT_FLOAT_EQ(custom.ForwardSpeed(), 9.5f);
    EXPECT_FLOAT_EQ(custom.ForwardClimbSpeed(), 6.5f);
    EXPECT_FLOAT_EQ(custom.BaseJumpSpeed(), 20.0f) << "only the jump multiplier scales the jump";
    EXPECT_FLOAT_EQ(custom.WalkAcceleration(), 1000.0f);
    EXPECT_FLOAT_EQ(custom.ConstantSlideSpeed(), 0.25f);
    EXPECT_FLOAT_EQ(custom.DetachGrabAngle(), 45.0f);
    EXPECT_FLOAT_EQ(custom.DetachTime(), 1.5f);
    EXPECT_EQ(custom.Gravity(), glm::vec2(1.0f, -2.0f));

    custom.SetSlideDownMode(true, 3.0f);
    EXPECT_FLOAT_EQ(custom.ForwardSpeed(), -3.0f) << "sliding down ignores multipliers and bonus";
    EXPECT_FLOAT_EQ(custom.ForwardClimbSpeed(), -3.0f);
    EXPECT_FLOAT_EQ(custom.BaseJumpSpeed(), 20.0f);
    // Leaving the mode brings back 9.5 without setting anything again, so sliding must not
    // overwrite the multiplier or the bonus.
    custom.SetSlideDownMode(false, 3.0f);
    EXPECT_FLOAT_EQ(custom.ForwardSpeed(), 9.5f);
}

class ControllerParamsTest : public ::testing::Test {
protected:
    // A fixture is built anew for each test, so surfaces and bodies never carry over.
    MovementTestWorld world;
};

TEST_F(ControllerParamsTest, AHeldSurfacesSetReplacesTheDefaultUntilTheBodyLetsGo) {
    // The two surfaces meet at x = 0. The body starts one unit before the seam, on the one without
    // a set of its own.
    world.Surface("plain", {{-10, 0}, {0, 0}});
    engine::GameObject& mud = world.Surface("mud", {{0, 0}, {10, 0}});
    std::shared_ptr<StickyMovementParams> slow = Params(2.0f);
    mud.AddComponent<SurfaceMovementParamsContainer>().SetParams(slow);
    StickyMovementController& body = world.Body({-1.0f, 0.5f});
    body.StartMovingForward();
    world.Step();
    EXPECT_EQ(&body.CurrentParams(), &body.DefaultParams());
    EXPECT_FLOAT_EQ(body.RunningSpeed(), 6.0f);

    world.StepUntil([&] { return body.CurrentCollider() == mud.GetComponent<engine::Collider2D>(); }, 60);
    EXPECT_EQ(body.GroundMovementParams().Value(), slow);
    EXPECT_EQ(&body.CurrentParams(), slow.get());
    // The set changes together with the collider; the running speed is read after one more step,
    // when it has gone from 6 to 2.
    world.Step();
    EXPECT_FLOAT_EQ(body.RunningSpeed(), 2.0f);

    auto override = Params(9.0f);
    // Done while the mud is still held, so the override has to beat a ground set and not just the
    // default.
    body.SetOverrideMovementParams(override);
    EXPECT_EQ(&body.CurrentParams(), override.get()) << "the owner's set wins over everything";
    body.SetOverrideMovementParams(nullptr);
    body.DetachFromGround();
    EXPECT_EQ(body.GroundMovementParams().Value(), nullptr);
    EXPECT_EQ(&body.CurrentParams(), &body.DefaultParams());
}

TEST_F(ControllerParamsTest, ThePlayersLayeredSetFollowsTheGroundWithinTheSameTick) {
    world.Surface("plain", {{-10, 0}, {0, 0}});
    engine::GameObject& ice = world.Surface("ice", {{0, 0}, {10, 0}});
    ice.AddComponent<SurfaceMovementParamsContainer>().SetParams(Params(12.0f));
    StickyMovementController& body = world.Body({-0.5f, 0.5f});
    auto custom = std::make_shared<CustomStickyMovementParameters>();
    custom->SetBaseFrom(Params(6.0f));
    // The override hides the ground's set from the body, so this subscription is the way the ice
    // reaches it. The callback holds a reference to the local `custom`, while the body belongs to
    // the fixture and outlives it; hence the Dispose at the end.
    engine::Disposable follow =
        body.GroundMovementParams().Subscribe([&](const auto& ground) { custom->SetBaseGroundFrom(ground); });
    body.SetOverrideMovementParams(custom);
    // Changed after the set was handed over: the body reads it live, giving 6 x 0.5 = 3.
    custom->SpeedMultiplication = 0.5f;
    body.StartMovingForward();
    world.Step();
    EXPECT_FLOAT_EQ(body.RunningSpeed(), 3.0f);
    engine::LogCapture log;
    world.StepUntil([&] { return body.CurrentCollider() == ice.GetComponent<engine::Collider2D>(); }, 60);
    EXPECT_EQ(log.Count("GROUND"), 1u);
    world.Step();
    EXPECT_FLOAT_EQ(body.RunningSpeed(), 6.0f) << "the ice's 12, halved by the player's multiplier";
    follow.Dispose();
}

TEST_F(ControllerParamsTest, WallsAndCeilingsUseTheClimbingSpeed) {
    world.Surface("corner", {{-10, 0}, {10, 0}, {10, 20}});
    // Only the climbing speed differs from the test values, so 6 on the floor and 3 on the wall
    // show which one was picked.
    StickyMovementController& body = world.Body({5.0f, 0.5f}, [] {
        auto v = test::TestValues();
        v.forwardClimbSpeed = 3.0f;
        return v;
    }());
    body.StartMovingForward();
    world.Step();
    EXPECT_FLOAT_EQ(body.TargetSpeed(), 6.0f);
    world.StepUntil([&] { return Rounded(body.GroundNormal()) == glm::vec2(-1, 0); }, 120);
    EXPECT_FLOAT_EQ(body.TargetSpeed(), 3.0f);
    // No step follows: the target speed takes its sign from the direction at once.
    body.StartMovingBackward();
    EXPECT_FLOAT_EQ(body.TargetSpeed(), -3.0f);
}

TEST(CeilingAngleTest, AFallOntoACeilingChecksItsSurfacesOwnCeilingAngle) {
    // With ceilings unholdable, a ceiling whose own set counts nothing as a ceiling is still landed on.
    StickyMovementParams::Values values = test::TestValues();
    values.detachTime = 0.0f;
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "with its own set" : "plain");
        // A separate world for each case, so the first ceiling is not there for the second.
        MovementTestWorld local;
        engine::GameObject& ceiling = local.Surface("ceiling", {{-5, 6}, {5, 6}});
        if (own) {
            StickyMovementParams::Values flat = values;
            flat.detachGrabAngle = 0.0f;
            ceiling.AddComponent<SurfaceMovementParamsContainer>().SetParams(
                std::make_shared<StickyMovementParams>(flat));
        }
        // The body gets the unchanged values in both cases; only the ceiling's own set can make
        // the results differ.
        StickyMovementController& body = local.Body({0.0f, 5.9f}, values);
        body.ResetAllMovementInstantly();
        // At 12 units/s a step of 1/60 s covers 0.2, more than the 0.1 left to the ceiling, so a
        // single step is enough to meet it.
        body.SetFallingSpeed({0.0f, 12.0f});
        local.Step();
        EXPECT_EQ(body.State(), own ? MoveState::MovingToContact : MoveState::Falling);
        if (!own) {
            EXPECT_EQ(body.FallingSpeed(), glm::vec2(0.0f));
        }
    }
}

TEST_F(ControllerParamsTest, EveryChangeOfStateIsLoggedOnce) {
    // Must exist before the body does, or the line for the initial state would be missed.
    engine::LogCapture log;
    world.Surface("floor", {{-5, 0}, {5, 0}});
    StickyMovementController& body = world.Body({0.0f, 0.5f});
    EXPECT_EQ(log.Count("MOVE STATE OnGround"), 1u) << "the initial state, once";
    world.Step(3);
    EXPECT_EQ(log.Count("MOVE STATE OnGround"), 1u) << "staying on the ground says nothing more";
    body.JumpInDirection(glm::vec3(0, 1, 0), 3.0f);
    // The jump has already made the body fall; the count of one covers both calls.
    body.DetachFromGround();
    EXPECT_EQ(log.Count("MOVE STATE Falling"), 1u) << "falling again is no change";
}

}  // namespace
}  // namespace clamber
