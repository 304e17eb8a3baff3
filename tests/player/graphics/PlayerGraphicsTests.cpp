#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/TweenSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "meta/IPlayerSkinService.h"
#include "meta/MetaTypes.h"
#include "meta/PlayerSkin.h"
#include "player/graphics/PlayerGraphics.h"
#include "player/graphics/PlayerGraphicsTypes.h"
#include "player/graphics/RigPositionConstraint.h"

namespace clamber {
namespace {

// With 60 frames a second the frame counts below read as time: 30 frames are half a second, and a
// turn at 180 degrees a second makes 3 degrees a frame.
constexpr float kFrame = 1.0f / 60.0f;
// The object that carries the animator; paths of body parts, boots and constraints are given
// relative to it.
const std::string kModel = "player/graphics/rotation/mirror/offset/death/model";

// Keeps the skin in memory and leaves out everything else: a preview overwrites the current skin
// just as a choice does, and removing a preview does not bring the earlier skin back. Tests that
// need that return can't rely on this class.
class TestSkinService final : public IPlayerSkinService {
public:
    engine::IReadOnlyReactiveProperty<std::shared_ptr<PlayerSkin>>& CurrentSkin() override { return current; }
    void SetSkin(std::shared_ptr<PlayerSkin> skin) override { current.SetValue(std::move(skin)); }
    void SetPreviewSkin(std::shared_ptr<PlayerSkin> skin) override { current.SetValue(std::move(skin)); }
    void RemovePreviewSkin() override {}

    // Public so that a test can ask whether anyone still observes it. It starts out holding no
    // skin.
    engine::ReactiveProperty<std::shared_ptr<PlayerSkin>> current;
};

// Every state the graphics name, each holding one pose, and the parameters they feed.
std::shared_ptr<engine::AnimatorController> Controller() {
    std::vector<engine::AnimatorState> states;
    for (const char* name : {"Idle", "Run", "Jump", "Push", "InAirDown", "Land", "LandIdle", "Climb", "Grab_Left",
                             "Grab_Right", "SlideLeft", "SlideRight", "Dead"}) {
        engine::AnimatorState state;
        state.name = name;
        // A single key at time 0 with scale 1 makes a pose that changes nothing visible. It
        // touches the body's scale alone, so the position checks on the face, the upper body and
        // the offsets are not disturbed by animation.
        state.clip.curves.push_back({"whole/upper/body", engine::CurveProperty::Scale, {{0, glm::vec3(1), {}}}});
        states.push_back(state);
    }
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->SetStates(states);
    controller->SetParameters({{"MovingLeft", engine::ParameterType::Bool, false, 0},
                               {"MovingUp", engine::ParameterType::Bool, false, 0},
                               {"Speed", engine::ParameterType::Float, false, 0},
                               {"yDirection", engine::ParameterType::Float, false, 0},
                               {"ForwardSpeed", engine::ParameterType::Float, false, 0}});
    // Called by hand because this controller is put together in code and doesn't pass through the
    // loader.
    controller->OnLoaded();
    return controller;
}

// The angle of a transform's local x axis about z, in degrees within [0, 360).
float AngleAboutZ(const engine::Transform& part) {
    // Turns the x axis by the local rotation and measures where it ends up, which atan2 gives
    // between -180 and 180 degrees.
    glm::vec3 along = part.localRotation() * glm::vec3(1, 0, 0);
    float degrees = glm::degrees(std::atan2(along.y, along.x));
    // Negative angles are moved up by a full turn, -90 to 270. The small margin leaves a rounding
    // error such as -0.001 near 0, where a jump to 359.999 would fail the checks against 0.
    return degrees < -0.01f ? degrees + 360.0f : degrees;
}

// The bare rig of tests/fixtures/player/graphics_rig.json with the game's own catalogue for skins and trails.
class PlayerGraphicsTest : public ::testing::Test {
protected:
    // The order counts: types before the scene that names them, then the animator's controller and
    // the sound clips while the scene is not yet running, then Run, and the skin service last. The
    // closing frame means that a test finds the rig started.
    void SetUp() override {
        engine::RegisterRenderTypes();
        engine::RegisterAnimTypes();
        engine::RegisterAudioTypes();
        RegisterMetaTypes();
        RegisterPlayerGraphicsTypes();
        _engine.AddSystem(std::make_unique<engine::AudioSystem>(false));
        _engine.AddSystem(std::make_unique<engine::AnimatorSystem>());
        _engine.AddSystem(std::make_unique<engine::TweenSystem>());
        _scene = &engine::LoadSceneFile(_engine.scenes(),
                                        std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/player/graphics_rig.json",
                                        "rig", &_content);
        animator().SetController(Controller());
        for (const char* sound : {"run", "climb", "land", "jump", "spring", "lose"}) {
            Sound(sound).SetClip(
                engine::AudioClip::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/audio/" + sound + ".wav"));
        }
        _scene->Run();
        // The service holds no skin at this point, so the rig keeps what the fixture gave it until
        // a test sets one.
        graphics().Construct(_skins);
        Frames(1);
    }

    void Frames(int count) { _engine.RunFrames(count, kFrame); }

    // Throws with the path instead of handing back null, so a path that doesn't match the fixture
    // shows up as a readable failure.
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* found = _scene->FindByIdPath(path);
        if (found == nullptr) {
            throw std::runtime_error("no object " + path);
        }
        return *found;
    }
    engine::Transform& Part(const std::string& path) { return Object(path).transform(); }
    PlayerGraphics& graphics() { return *Object("player/graphics").GetComponent<PlayerGraphics>(); }
    engine::Animator& animator() { return *Object(kModel).GetComponent<engine::Animator>(); }
    std::string State() { return std::string(animator().currentStateName()); }
    engine::AudioSource& Sound(const std::string& name) {
        return *Object("player/graphics/sounds/" + name).GetComponent<engine::AudioSource>();
    }
    // Takes a path below the model, unlike Part and Object, which want the whole path from the
    // scene's root.
    RigPositionConstraint& Constraint(const std::string& path) {
        return *Object(kModel + "/" + path).GetComponent<RigPositionConstraint>();
    }
    // The horizontal scale the renderer gives the mirror: the cosine of its turn about y.
    float MirrorScale() { return Part("player/graphics/rotation/mirror").localToWorldMatrix()[0][0]; }
    std::shared_ptr<PlayerSkin> Skin(const std::string& id) {
        return _content.Load<PlayerSkin>("data/skins/" + id).shared();
    }

    engine::Engine _engine;
    engine::ContentSystem _content{
        engine::Catalogue::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/catalogue.json")};
    engine::Scene* _scene = nullptr;
    std::shared_ptr<TestSkinService> _skins = std::make_shared<TestSkinService>();
};

// --- Animation states ------------------------------------------------------------------------------------------

TEST_F(PlayerGraphicsTest, EachOperationCrossFadesToItsState) {
    // The operation is held as a pointer to a member function, so one loop can play all of them;
    // the facing matters here for the slide, which has a state for each side.
    struct Case {
        const char* name;
        void (PlayerGraphics::*play)();
        bool turnRight;
        const char* state;
    };
    const Case cases[] = {{"idle", &PlayerGraphics::PlayIdleAnimation, false, "Idle"},
                          {"run", &PlayerGraphics::PlayRunAnimation, false, "Run"},
                          {"fall", &PlayerGraphics::PlayFallAnimation, false, "InAirDown"},
                          {"jump", &PlayerGraphics::PlayJumpAnimation, false, "Jump"},
                          {"push", &PlayerGraphics::PlayPushAnimation, false, "Push"},
                          {"slide facing left", &PlayerGraphics::PlaySlideAnimation, false, "SlideLeft"},
                          {"slide facing right", &PlayerGraphics::PlaySlideAnimation, true, "SlideRight"},
                          {"dead", &PlayerGraphics::PlayDeadAnimation, false, "Dead"}};
    for (const Case& c : cases) {
        // Standing first, so that no case starts in the air.
        graphics().PlayIdleAnimation();
        c.turnRight ? graphics().TurnRight() : graphics().TurnLeft();
        (graphics().*c.play)();
        // One frame is enough for the new state to be reported as the current one, although the
        // fade into it may go on.
        Frames(1);
        EXPECT_EQ(State(), c.state) << c.name;
    }
}

TEST_F(PlayerGraphicsTest, ClimbingWithoutForwardSpeedHangsOnFacingTheWall) {
    struct Case {
        const char* name;
        bool turnRight;
        float worldSpeed;  // as the player passes it: positive to the right
        bool forceClimb;
        const char* state;
    };
    // The speed counts along the facing. Facing left, -4.5 is 4.5 forward and climbs, while 3 is
    // -3 forward and hangs on with the left grab. Forcing shows the climb even at speed 0.
    const Case cases[] = {
        {"still, facing left", false, 0, false, "Grab_Left"}, {"still, facing right", true, 0, false, "Grab_Right"},
        {"climbing leftwards", false, -4.5f, false, "Climb"}, {"climbing rightwards", true, 4.5f, false, "Climb"},
        {"sliding back down", false, 3, false, "Grab_Left"},  {"still but forced", false, 0, true, "Climb"}};
    for (const Case& c : cases) {
        // The facing is set before the speed, as the same world speed means climbing on one side
        // and sliding back on the other.
        c.turnRight ? graphics().TurnRight() : graphics().TurnLeft();
        graphics().SetForwardSpeed(c.worldSpeed);
        graphics().PlayClimbAnimation(c.forceClimb);
        Frames(1);
        EXPECT_EQ(State(), c.state) << c.name;
    }
}

TEST_F(PlayerGraphicsTest, ComingOutOfTheAirLandsOnce) {
    auto& puff = *Object("player/graphics/land").GetComponent<engine::ParticleSystem>();
    // No frame runs between falling and standing, so being in the air is remembered by the call
    // itself and not read from the animator's state.
    graphics().PlayFallAnimation();
    graphics().PlayIdleAnimation();
    Frames(1);
    EXPECT_EQ(State(), "LandIdle");
    EXPECT_TRUE(puff.isPlaying()) << "a landing puffs";
    // Two seconds let the first puff run out; if one is playing after the next call, that call
    // must have started it.
    Frames(120);
    graphics().PlayIdleAnimation();
    Frames(1);
    EXPECT_EQ(State(), "Idle") << "standing again after a landing is no landing";
    EXPECT_FALSE(puff.isPlaying());

    graphics().PlayJumpAnimation();
    // A landing has two states: coming down into a run gives Land, coming down to stand gave
    // LandIdle above.
    graphics().PlayRunAnimation();
    Frames(1);
    EXPECT_EQ(State(), "Land") << "a jump also counts as being in the air";
    graphics().PlayRunAnimation();
    Frames(1);
    EXPECT_EQ(State(), "Run");

    // Pushing is not counted as being in the air, so the run that follows goes straight to Run.
    graphics().PlayPushAnimation();
    graphics().PlayRunAnimation();
    Frames(1);
    EXPECT_EQ(State(), "Run") << "a push off a wall lands without the landing";
}

// --- Parameters ------------------------------------------------------------------------------------------------

TEST_F(PlayerGraphicsTest, ForwardSpeedIsTheSpeedAlongTheFacing) {
    struct Case {
        bool turnRight;
        float speed;
        float forward;
    };
    // Facing right keeps the sign and facing left flips it: -5 to the left is 5 forward, 3 while
    // facing left is -3.
    const Case cases[] = {{true, 5, 5}, {false, -5, 5}, {true, -3, -3}, {false, 3, -3}};
    for (const Case& c : cases) {
        c.turnRight ? graphics().TurnRight() : graphics().TurnLeft();
        graphics().SetForwardSpeed(c.speed);
        Frames(1);
        EXPECT_FLOAT_EQ(animator().GetFloat("ForwardSpeed"), c.forward)
            << (c.turnRight ? "right " : "left ") << c.speed;
        EXPECT_EQ(animator().GetBool("MovingLeft"), !c.turnRight);
    }
}

TEST_F(PlayerGraphicsTest, MovementParametersFollowTheObjectOnFrameTime) {
    // Moves the player's object by hand; the graphics get no speed from outside here and have to
    // work it out from the change of position and the frame's time.
    engine::Transform& player = Part("player");
    for (int i = 0; i < 3; ++i) {
        player.SetPosition(player.position() + glm::vec3(0, 0.1f, 0));
        Frames(1);
    }
    EXPECT_TRUE(animator().GetBool("MovingUp"));
    EXPECT_NEAR(animator().GetFloat("Speed"), 6.0f, 1e-3f) << "0.1 units a frame of 1/60 s";
    EXPECT_NEAR(animator().GetFloat("yDirection"), 1.0f, 1e-5f);

    // This step is again 0.1 long, as 0.08 and 0.06 are the sides of a right triangle. The speed
    // therefore stays 6 while the vertical share becomes -0.06 / 0.1 = -0.6.
    player.SetPosition(player.position() + glm::vec3(0.08f, -0.06f, 0));
    Frames(1);
    EXPECT_FALSE(animator().GetBool("MovingUp"));
    EXPECT_NEAR(animator().GetFloat("Speed"), 6.0f, 1e-3f);
    EXPECT_NEAR(animator().GetFloat("yDirection"), -0.6f, 1e-5f);

    player.SetPosition(player.position() + glm::vec3(0.1f, 0, 0));
    Frames(1);
    EXPECT_FALSE(animator().GetBool("MovingUp")) << "level movement leaves the last direction";
    // A frame without movement has no length to divide by, so the direction has to come out as 0
    // and not as NaN.
    Frames(1);
    EXPECT_FLOAT_EQ(animator().GetFloat("Speed"), 0.0f);
    EXPECT_FLOAT_EQ(animator().GetFloat("yDirection"), 0.0f) << "standing still has no direction";
}

// --- Turning ---------------------------------------------------------------------------------------------------

TEST_F(PlayerGraphicsTest, WallOnTheRightTurnsTheBodyHalfWayRoundAtHalfATurnASecond) {
    // The rig starts out facing left, where a wall on the left is its unturned pose, so a wall on
    // the right asks for 180 degrees. At 3 degrees a frame that takes 60 frames, with 90 degrees
    // after the first 30.
    engine::Transform& rotation = Part("player/graphics/rotation");
    graphics().SetWallClimbingRotation(glm::vec2(-1, 0));
    Frames(30);
    EXPECT_NEAR(AngleAboutZ(rotation), 90.0f, 0.5f);
    Frames(30);
    EXPECT_NEAR(AngleAboutZ(rotation), 180.0f, 0.5f);
    Frames(10);
    EXPECT_NEAR(AngleAboutZ(rotation), 180.0f, 0.5f) << "holds the target";

    graphics().SetZeroRotation();
    Frames(60);
    EXPECT_NEAR(AngleAboutZ(rotation), 0.0f, 0.5f);
}

// Facing left, the target is the angle of the normal itself: (0, -1) points to 270 degrees. Facing
// right the rig is mirrored and the target is half a turn less, 270 - 180 = 90, which is also why
// (-1, 0) needs no turn there.
TEST_F(PlayerGraphicsTest, BodyFollowsTheSurfaceTheShorterWayRound) {
    struct Case {
        const char* name;
        bool turnRight;
        glm::vec2 normal;
        float angle;
    };
    const Case cases[] = {{"left wall facing left", false, {1, 0}, 0},
                          {"right wall facing right", true, {-1, 0}, 0},
                          {"ceiling facing left", false, {0, -1}, 270},
                          {"ceiling facing right", true, {0, -1}, 90},
                          {"overhang facing left", false, {0.7071f, -0.7071f}, 315}};
    for (const Case& c : cases) {
        graphics().SetZeroRotation();
        // Two seconds are more than the one second a half turn takes, so each case begins from 0
        // whatever the case before left behind.
        Frames(120);
        c.turnRight ? graphics().TurnRight() : graphics().TurnLeft();
        graphics().SetWallClimbingRotation(c.normal);
        // A quarter turn takes half a second; the shorter way never needs more.
        Frames(31);
        EXPECT_NEAR(AngleAboutZ(Part("player/graphics/rotation")), c.angle, 0.5f) << c.name;
    }
}

TEST_F(PlayerGraphicsTest, TurningRoundFlipsTheRigThroughASquash) {
    EXPECT_NEAR(MirrorScale(), 1.0f, 1e-5f) << "facing left is the rig as drawn";
    graphics().TurnRight();
    // The mirror turns about y by 3 degrees a frame and its scale is the cosine of that angle: 0
    // at 90 degrees after 30 frames, -0.707 at 135 after 45, and -1 at 180 after 60.
    Frames(30);
    EXPECT_NEAR(MirrorScale(), 0.0f, 1e-3f) << "half way at 180°/s: edge on";
    Frames(15);
    EXPECT_NEAR(MirrorScale(), -std::sqrt(0.5f), 1e-3f);
    Frames(15);
    EXPECT_NEAR(MirrorScale(), -1.0f, 1e-5f) << "facing right is the rig mirrored";
    graphics().TurnLeft();
    Frames(60);
    EXPECT_NEAR(MirrorScale(), 1.0f, 1e-5f);
}

TEST_F(PlayerGraphicsTest, TurningTowardsTheViewerBringsTheFaceRound) {
    // The face sits 0.2 in front of the axis it turns about, so its x is -0.2 times the cosine of
    // the turn, and its height stays as it is.
    engine::Transform& face = Part(kModel + "/whole/upper/face");
    graphics().PlayIdleAnimation();
    Frames(8);
    EXPECT_NEAR(face.localPosition().x, -0.2f * std::cos(glm::radians(24.0f)), 1e-4f) << "24° after 8 frames";
    // Eighteen frames would make 54 degrees, but the turn stops at its target of 45, reached after
    // 15.
    Frames(10);
    EXPECT_NEAR(face.localPosition().x, -0.2f * std::sqrt(0.5f), 1e-4f) << "idle stands turned by 45°";
    EXPECT_NEAR(face.localPosition().y, 0.4f, 1e-6f);

    graphics().PlayDeadAnimation();
    // From 45 to 90 degrees is another 15 frames, and there the cosine brings x to 0.
    Frames(15);
    EXPECT_NEAR(face.localPosition().x, 0.0f, 1e-4f) << "the dead face looks straight out";
    graphics().PlayRunAnimation();
    // Running goes back to 0 degrees, and the 90 degrees on the way take just these 30 frames.
    Frames(30);
    EXPECT_NEAR(face.localPosition().x, -0.2f, 1e-4f) << "running shows the side view";
}

TEST_F(PlayerGraphicsTest, ForwardOffsetEasesTowardsTheWallAndBack) {
    engine::Transform& offset = Part("player/graphics/rotation/mirror/offset");
    graphics().PlayClimbAnimation(true);
    // A tenth of a second at 1 unit a second gives 0.1 towards the wall; the next 12 frames would
    // pass 0.2, where the offset has to stop.
    Frames(6);
    EXPECT_NEAR(offset.localPosition().x, -0.1f, 1e-4f) << "1 unit a second";
    Frames(12);
    EXPECT_NEAR(offset.localPosition().x, -0.2f, 1e-5f);
    graphics().PlaySlideAnimation();
    // Sliding lies on the other side of zero: from -0.2 to 0.25 takes 0.45 s, which this second
    // covers with room to spare.
    Frames(60);
    EXPECT_NEAR(offset.localPosition().x, 0.25f, 1e-5f);
    graphics().PlayRunAnimation();
    Frames(30);
    EXPECT_NEAR(offset.localPosition().x, 0.0f, 1e-5f);
}

// --- Rig pulls -------------------------------------------------------------------------------------------------

TEST_F(PlayerGraphicsTest, JumpPullsTheUpperAndWholeBodyAndLetsGo) {
    // Read before the jump, since the pull is added to the resting place and would already be in a
    // later reading.
    glm::vec3 upperRest = Part(kModel + "/whole/upper").localPosition();
    graphics().PlayJumpAnimation();
    // A quarter of a second in, the weight is still rising over its half second. The bounds are
    // wide, so the test does not depend on the exact easing curve.
    Frames(15);
    float weight = Constraint("whole/upper").weight();
    EXPECT_GT(weight, 0.3f);
    EXPECT_LT(weight, 1.0f);
    glm::vec3 target = Part("player/graphics/rig/upper_target").localPosition();
    EXPECT_GT(target.y, 0.0f) << "the target is on its way to the jump's offset";
    glm::vec3 shown = Part(kModel + "/whole/upper").localPosition();
    // The shown place is the rest plus the weighted offset of the target, so at weight 0.5 the
    // part has moved by half of the target's offset.
    EXPECT_NEAR(shown.x, upperRest.x + weight * target.x, 1e-5f);
    EXPECT_NEAR(shown.y, upperRest.y + weight * target.y, 1e-5f);

    Frames(21);  // 0.6 s: risen in 0.5 s, held for 0.2 s
    EXPECT_FLOAT_EQ(Constraint("whole/upper").weight(), 1.0f);
    EXPECT_LT(Part("player/graphics/rig/whole_target").localPosition().y, 0.0f);
    // Rising 0.5 s, holding 0.2 s and letting go for 0.5 s end at 1.2 s, so the weight is down to
    // 0 at 1.5 s although the target itself is still on its way back.
    Frames(54);  // 1.5 s: let go over 0.5 s
    EXPECT_FLOAT_EQ(Constraint("whole/upper").weight(), 0.0f);
    EXPECT_FLOAT_EQ(Constraint("whole").weight(), 0.0f);
    Frames(36);  // 2.1 s: the targets went out for 1 s and came back for 1 s
    glm::vec3 back = Part("player/graphics/rig/upper_target").localPosition();
    EXPECT_NEAR(glm::length(back), 0.0f, 1e-6f);
    glm::vec3 settled = Part(kModel + "/whole/upper").localPosition();
    EXPECT_NEAR(glm::length(settled - upperRest), 0.0f, 1e-6f);
}

TEST_F(PlayerGraphicsTest, GrabbingAWallLetsGoOfThePullsAtOnce) {
    graphics().PlayFallAnimation();
    graphics().PlayIdleAnimation();  // a landing pulls
    Frames(20);
    // Makes sure that a pull is under way; with a weight of 0 the checks after the grab would hold
    // without anything being let go.
    ASSERT_GT(Constraint("whole").weight(), 0.0f);
    graphics().PlayClimbAnimation(true);
    // Checked before any frame runs, so the climb call itself has to drop the weights; waiting for
    // the next update would show the body pulled off the wall.
    EXPECT_FLOAT_EQ(Constraint("whole").weight(), 0.0f);
    EXPECT_FLOAT_EQ(Constraint("whole/upper").weight(), 0.0f);
    // If the pull had only been set to 0 and kept running, half a second would be enough for its
    // weight to come back.
    Frames(30);
    EXPECT_FLOAT_EQ(Constraint("whole").weight(), 0.0f) << "finished, not restarted";
}

// --- Death -----------------------------------------------------------------------------------------------------

TEST_F(PlayerGraphicsTest, DeathDropsTheRigOffTheScreenUntilTheNextOperation) {
    engine::Transform& death = Part("player/graphics/rotation/mirror/offset/death");
    // Away from the origin, the drop is seen to count from the player: with y at 1, twenty units
    // down end at -19.
    Part("player").SetPosition(glm::vec3(3, 1, 0));
    graphics().PlayDeadAnimation();
    EXPECT_TRUE(Sound("lose").isPlaying());
    Frames(30);
    // After half a second the rig has come 2 units along z while y still stands at 1, so the two
    // movements follow one another and don't overlap.
    EXPECT_NEAR(death.position().z, -2.0f, 1e-3f) << "first towards the viewer";
    EXPECT_NEAR(death.position().y, 1.0f, 1e-3f);
    Frames(90);
    EXPECT_NEAR(death.position().y, -19.0f, 1e-3f) << "then twenty units down";

    // Dies a second time and breaks off after 10 frames, while the rig is still moving. The jump
    // has to put it back within the call, before a frame runs.
    graphics().PlayDeadAnimation();
    Frames(10);
    graphics().PlayJumpAnimation();
    EXPECT_EQ(death.localPosition(), glm::vec3(0.0f));
    Frames(60);
    EXPECT_EQ(death.localPosition(), glm::vec3(0.0f)) << "the drop was stopped, not only reset";
}

// --- Sounds and effects ----------------------------------------------------------------------------------------

TEST_F(PlayerGraphicsTest, RunSoundLastsWhileRunning) {
    // No frame runs in this test, so the operations themselves have to start and stop the sounds.
    graphics().PlayRunAnimation();
    EXPECT_TRUE(Sound("run").isPlaying());
    graphics().PlayJumpAnimation();
    EXPECT_FALSE(Sound("run").isPlaying());
    EXPECT_TRUE(Sound("jump").isPlaying());
    // Running is ended a second way, by standing still, so the sound can't depend on the jump to
    // stop it.
    graphics().PlayRunAnimation();
    graphics().PlayIdleAnimation();
    EXPECT_FALSE(Sound("run").isPlaying());
}

// Here a frame follows each change, because the sound is compared with the forward speed as it
// goes along. Facing left, -4.5 is forward and sounds, 0 is silent, and the speed set again brings
// the sound back without another call to climb.
TEST_F(PlayerGraphicsTest, ClimbSoundFollowsTheForwardSpeedWhileClimbing) {
    graphics().TurnLeft();
    graphics().SetForwardSpeed(-4.5f);
    graphics().PlayClimbAnimation(false);
    Frames(1);
    EXPECT_TRUE(Sound("climb").isPlaying());
    graphics().SetForwardSpeed(0);
    Frames(1);
    EXPECT_FALSE(Sound("climb").isPlaying()) << "hanging on is quiet";
    graphics().SetForwardSpeed(-4.5f);
    Frames(1);
    EXPECT_TRUE(Sound("climb").isPlaying());
    // The forward speed is still set when the fall begins, so the sound has to end because of the
    // state and not because of the speed.
    graphics().PlayFallAnimation();
    Frames(1);
    EXPECT_FALSE(Sound("climb").isPlaying()) << "leaving the wall ends it";
}

TEST_F(PlayerGraphicsTest, PuffsTurnWithTheirHolder) {
    engine::Transform& holder = Part("player/graphics/effects");
    auto& push = *Object("player/graphics/effects/push").GetComponent<engine::ParticleSystem>();
    auto& jump = *Object("player/graphics/effects/jump").GetComponent<engine::ParticleSystem>();

    // The vector has length 2, yet only its angle counts: it points to 90 degrees, and the push
    // emitter's 180 becomes 270.
    graphics().PlayPushEffect(glm::vec2(0, 2));
    EXPECT_NEAR(AngleAboutZ(holder), 90.0f, 1e-3f);
    EXPECT_NEAR(push.settings().direction, 270.0f, 1e-3f) << "the designer's 180° turned with the holder";
    EXPECT_TRUE(push.isPlaying());
    glm::vec3 emitter = push.transform().position();
    // The emitter lies half a unit along the holder's negative x axis; a quarter turn takes (-0.5,
    // 0) to (0, -0.5).
    EXPECT_NEAR(emitter.x, 0.0f, 1e-5f);
    EXPECT_NEAR(emitter.y, -0.5f, 1e-5f) << "behind the push";

    // Moved on purpose, and still turned from the push, so the jump effect has to restore both the
    // place and the angle before it plays.
    holder.SetLocalPosition(glm::vec3(1, 1, 0));
    graphics().PlayJumpEffect();
    EXPECT_EQ(holder.localPosition(), glm::vec3(0.0f)) << "back where it was set up";
    EXPECT_NEAR(AngleAboutZ(holder), 0.0f, 1e-3f);
    EXPECT_NEAR(jump.settings().direction, 90.0f, 1e-3f);
    EXPECT_TRUE(jump.isPlaying());
}

// --- Skins -----------------------------------------------------------------------------------------------------

TEST_F(PlayerGraphicsTest, SkinDressesBodyBootsAndTrails) {
    // Both kinds of trail are needed because the boots' holders and the upper body's holder are
    // all expected to be filled further down.
    std::shared_ptr<PlayerSkin> skin = Skin("skin_cosmic");
    ASSERT_NE(skin->Trail(), nullptr) << "the test needs a skin with both kinds of trail";
    ASSERT_NE(skin->CentralTrail(), nullptr);
    // No frame follows, so the rig has to dress inside the notification of the skin change.
    _skins->SetSkin(skin);

    auto& body = *Object(kModel + "/whole/upper/body").GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(body.sprite(), skin->BodyMesh());
    EXPECT_EQ(body.color(), skin->BodyMaterial());
    for (const char* boot : {"whole/boot_back", "whole/boot_front"}) {
        auto& renderer = *Object(kModel + "/" + boot).GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(renderer.sprite(), skin->BootsMesh()) << boot;
        EXPECT_EQ(renderer.color(), skin->BootsMaterial()) << boot;
    }
    for (const char* holder : {"whole/boot_back/trail", "whole/boot_front/trail", "whole/upper/trail"}) {
        engine::Transform& trails = Part(kModel + "/" + holder);
        // One child exactly, so a skin can't add a second trail beside an old one; it also guards
        // the GetChild call below.
        ASSERT_EQ(trails.childCount(), 1u) << holder;
        engine::Transform& trail = *trails.GetChild(0);
        EXPECT_NE(trail.gameObject().GetComponentInChildren<engine::TrailRenderer>(), nullptr) << holder;
        EXPECT_EQ(trail.localPosition(), glm::vec3(0.0f));
        EXPECT_EQ(trail.localScale(), glm::vec3(1.0f));
    }

    _skins->SetSkin(Skin("skin_base"));
    // The old trails are objects to be destroyed, and they are counted after a frame so that their
    // removal has taken place.
    Frames(1);
    EXPECT_EQ(body.sprite(), Skin("skin_base")->BodyMesh());
    for (const char* holder : {"whole/boot_back/trail", "whole/boot_front/trail", "whole/upper/trail"}) {
        EXPECT_EQ(Part(kModel + "/" + holder).childCount(), 0u) << "the base skin leaves no trail: " << holder;
    }

    // An empty skin reaches the observers like any other value, so the rig has to ignore it and
    // must not read sprites from it.
    _skins->SetSkin(nullptr);
    EXPECT_EQ(body.sprite(), Skin("skin_base")->BodyMesh()) << "no skin changes nothing";
}

TEST_F(PlayerGraphicsTest, WearsTheCurrentSkinAtOnceAndStopsListeningWhenGone) {
    auto skins = std::make_shared<TestSkinService>();
    // Set before Construct, so the rig can learn of it only by taking the service's current value
    // on subscribing; no later change announces it.
    skins->SetSkin(Skin("skin_tiger"));
    graphics().Construct(skins);
    auto& body = *Object(kModel + "/whole/upper/body").GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(body.sprite(), Skin("skin_tiger")->BodyMesh());

    // The first service is still alive and still sends its changes; if the old subscription were
    // kept, the bee would replace the tiger here.
    _skins->SetSkin(Skin("skin_bee"));
    EXPECT_EQ(body.sprite(), Skin("skin_tiger")->BodyMesh()) << "a new Construct replaces the old subscription";

    engine::Destroy(Object("player"));
    Frames(1);
    skins->SetSkin(Skin("skin_bee"));  // must not touch the destroyed rig
    // The service lives on in the test, so the destroyed graphics must have ended the subscription
    // themselves; a remaining observer would be called with every later skin.
    EXPECT_FALSE(skins->current.HasObservers());
}

}  // namespace
}  // namespace clamber
