/*
 * Steps a small physics world and checks how sticky surfaces carry what is registered on them and
 * how air zones push a falling body. The simpler tests put a bare movable on a surface and call
 * its move and rotate directly; others let rotating or moving surface components drive the same
 * calls during a step. The controller tests go one stage further: the body registers itself by
 * standing on the ground. Where the world is stepped, components are configured before the first
 * step, so that start-up sees the finished setup. A step lasts 1/60 second, and the expected
 * coordinates are worked out from that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MovementTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "player/movement/AirFlow.h"
#include "player/movement/MovingSurface.h"
#include "player/movement/RotatingSurface.h"
#include "player/movement/StickySurface.h"

namespace clamber {
namespace {

using test::MovementTestWorld;

// A rider without physics: its position is a plain field that changes only when somebody writes to
// it, so a wrong or extra move by a surface shows up directly in the number.
class FakeMovable : public engine::Component, public IMovable {
public:
    glm::vec2 Position() const override { return position; }
    void SetPosition(glm::vec2 value) override { position = value; }
    glm::vec2 position{0.0f};
};

// True for one registration or several, as it asks only for a count above zero. It compares
// addresses and does not read the movable, so it tells nothing about whether that object still
// exists.
bool Holds(const StickySurface& surface, const IMovable* movable) {
    return std::ranges::count(surface.Movables(), movable) > 0;
}

class SurfaceTest : public ::testing::Test {
protected:
    // Makes a fresh object on each call, with the same name each time, so a test with several
    // riders has to tell them apart by reference and not by name.
    FakeMovable& Rider(glm::vec2 at) {
        auto& rider = world.scene.CreateObject("rider").AddComponent<FakeMovable>();
        rider.position = at;
        return rider;
    }
    StickySurface& Sticky(engine::GameObject& object) { return object.AddComponent<StickySurface>(); }

    MovementTestWorld world;
};

TEST_F(SurfaceTest, ARiderAttachedTwiceIsMovedTwiceUntilDetachedTwice) {
    StickySurface& surface = Sticky(world.scene.CreateObject("surface"));
    FakeMovable& rider = Rider({0.0f, 0.0f});
    // Registrations are counted, not merged: two attaches list the rider twice, so a single move
    // by 1 adds 2 to its x.
    surface.Attach(rider.transform());
    surface.Attach(rider.transform());
    surface.Attach(world.scene.CreateObject("scenery").transform());
    EXPECT_EQ(surface.Movables().size(), 2u) << "objects without a movable are not carried";
    surface.MoveAttached({1.0f, 0.0f});
    EXPECT_EQ(rider.position, glm::vec2(2.0f, 0.0f));
    // One detach removes one entry. With one left, the next move takes x from 2 to 3; after the
    // second detach the rider is no longer listed and the last move leaves it at 3.
    surface.Detach(rider.transform());
    surface.MoveAttached({1.0f, 0.0f});
    EXPECT_EQ(rider.position, glm::vec2(3.0f, 0.0f));
    surface.Detach(rider.transform());
    surface.MoveAttached({1.0f, 0.0f});
    EXPECT_EQ(rider.position, glm::vec2(3.0f, 0.0f));
}

TEST_F(SurfaceTest, RidersTurnCounterClockwiseAboutTheSurfacesPositionOncePerRegistration) {
    engine::GameObject& object = world.scene.CreateObject("surface");
    object.transform().SetPosition(glm::vec3(1.0f, 1.0f, 0.0f));
    StickySurface& surface = Sticky(object);
    FakeMovable& rider = Rider({2.0f, 1.0f});
    surface.Attach(rider.transform());
    // The rider is at offset (1, 0) from the pivot (1, 1). A quarter turn counter-clockwise makes
    // the offset (0, 1), which puts the rider at (1, 2).
    surface.RotateAttached(90.0f);
    EXPECT_NEAR(rider.position.x, 1.0f, 1e-5f);
    EXPECT_NEAR(rider.position.y, 2.0f, 1e-5f);
    surface.Attach(rider.transform());
    // The offset goes from (0, 1) through (-1, 0) to (0, -1), so the rider ends at (1, 0).
    surface.RotateAttached(90.0f);
    EXPECT_NEAR(rider.position.x, 1.0f, 1e-5f) << "twice registered, turned twice: half round";
    EXPECT_NEAR(rider.position.y, 0.0f, 1e-5f);
}

TEST_F(SurfaceTest, DesignerAttachedRidersJoinAtStart) {
    FakeMovable& rider = Rider({0.0f, 0.0f});
    engine::Transform& scenery = world.scene.CreateObject("scenery").transform();
    engine::GameObject& object = world.scene.CreateObject("surface");
    // The object is switched off while the component is added and its list filled, then on again,
    // so that the list is complete by the time the surface starts.
    object.SetActive(false);
    StickySurface& surface = Sticky(object);
    surface.SetAttachedTransforms({&rider.transform(), &scenery});
    object.SetActive(true);
    world.Step();
    // Starting takes the entries that have a movable out of the designer's list and registers
    // them. The scenery has none, so it is not registered.
    EXPECT_EQ(surface.Movables(), (std::vector<IMovable*>{&rider}));
    EXPECT_EQ(surface.AttachedTransforms(), (std::vector<engine::Transform*>{&scenery})) << "the rest stay listed";
}

TEST_F(SurfaceTest, ARiderDestroyedWhileRegisteredIsDroppedNotMoved) {
    StickySurface& surface = Sticky(world.scene.CreateObject("surface"));
    FakeMovable& kept = Rider({0.0f, 0.0f});
    FakeMovable& gone = Rider({0.0f, 0.0f});
    // The rider to be destroyed is listed on both sides of the kept one, so the clean-up has to
    // deal with a duplicate and must not lose the entry between them.
    surface.Attach(gone.transform());
    surface.Attach(kept.transform());
    surface.Attach(gone.transform());
    Destroy(gone.gameObject());
    world.Step();
    // Under the address sanitizer a move reaching the destroyed rider would fail here.
    surface.MoveAttached({1.0f, 0.0f});
    // The move takes the kept rider from (0, 0) to (1, 0), and the quarter turn about the surface
    // at the origin then takes it to (0, 1).
    surface.RotateAttached(90.0f);
    EXPECT_EQ(surface.Movables(), (std::vector<IMovable*>{&kept})) << "both registrations of the destroyed one go";
    EXPECT_NEAR(kept.position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(kept.position.y, 1.0f, 1e-5f) << "the one left is still moved and turned";
}

TEST_F(SurfaceTest, ARotatingSurfaceStartsFromItsDesignedAngleWhateverTheLevelTurnedIt) {
    engine::GameObject& object = world.scene.CreateObject("wheel");
    object.transform().SetEulerAngles(glm::vec3(0.0f, 0.0f, 80.0f));
    StickySurface& surface = Sticky(object);
    // The 80 degrees set above do not count: after one step the wheel stands at 30 + 60 / 60 = 31,
    // not at 81. The rider is turned by that step's 1 degree only, so the change from 80 to the
    // designed angle must not be passed on to it.
    object.AddComponent<RotatingSurface>().Set(60.0f, 30.0f);
    FakeMovable& rider = Rider({1.0f, 0.0f});
    surface.Attach(rider.transform());
    world.Step();
    EXPECT_NEAR(object.transform().eulerAngles().z, 31.0f, 1e-3f);
    EXPECT_NEAR(rider.position.x, std::cos(glm::radians(1.0f)), 1e-5f) << "riders turn by the step's angle";
    EXPECT_NEAR(rider.position.y, std::sin(glm::radians(1.0f)), 1e-5f);
}

TEST_F(SurfaceTest, AMovingSurfaceFollowsItsTimelineAndCarriesItsRiders) {
    engine::GameObject& end = world.scene.CreateObject("end");
    end.transform().SetPosition(glm::vec3(4.0f, 2.0f, 0.0f));
    engine::GameObject& plank = world.scene.CreateObject("plank");
    plank.transform().SetPosition(glm::vec3(0.0f, 0.0f, 3.0f));
    StickySurface& surface = Sticky(plank);
    auto& moving = plank.AddComponent<MovingSurface>();
    // Coord 0 is where the plank stands at the start and coord 1 is the end object's position. The
    // surface is handed over as well, because it is what passes the plank's motion on to the
    // riders.
    moving.SetPath(&surface, &end.transform());
    moving.SetPingPong(2.0f);
    FakeMovable& rider = Rider({0.0f, 1.0f});
    surface.Attach(rider.transform());

    // Thirty steps are 0.5 s, and coord 0.5 between (0, 0) and (4, 2) is (2, 1). The rider began
    // one unit higher and is shifted by the same (2, 1), which gives (2, 2).
    world.Step(30);  // a quarter period: halfway out
    EXPECT_NEAR(moving.CurrentCoord(), 0.5f, 1e-4f);
    EXPECT_NEAR(plank.transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(plank.transform().position().y, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(plank.transform().position().z, 0.0f) << "put in the z = 0 plane";
    EXPECT_NEAR(rider.position.x, 2.0f, 1e-3f) << "the rider moved as far as the plank";
    EXPECT_NEAR(rider.position.y, 2.0f, 1e-3f);
    world.Step(30);
    EXPECT_NEAR(plank.transform().position().x, 4.0f, 1e-3f);
    // The rider is moved by differences, not placed, so the shifts of 120 steps have to cancel out
    // for it to come back to x 0; the tolerance leaves room for rounding in that sum.
    world.Step(60);
    EXPECT_NEAR(plank.transform().position().x, 0.0f, 1e-3f) << "and back after a whole period";
    EXPECT_NEAR(rider.position.x, 0.0f, 1e-3f);
}

// A time to ask the timeline for, in seconds, and the coord expected there.
struct KeyframeCase {
    float time;
    float coord;
};

TEST_F(SurfaceTest, KeyframesAreFollowedStraightAndLoop) {
    auto& moving = world.scene.CreateObject("plank").AddComponent<MovingSurface>();
    moving.SetCurrentCoord(0.25f);
    EXPECT_FLOAT_EQ(moving.CoordAt(7.0f), 0.25f) << "without a timeline the coord stays as set";
    // The coord rises in the first second and falls over the next two, so time 2 is halfway down
    // at 0.5. Looping wraps times into the 3 s span: 3.5 becomes 0.5, and -0.5 becomes 2.5, where
    // 1 - 1.5 / 2 = 0.25.
    moving.SetKeyframes({{0.0f, 0.0f}, {1.0f, 1.0f}, {3.0f, 0.0f}}, true);
    for (KeyframeCase c : {KeyframeCase{0.0f, 0.0f}, KeyframeCase{0.5f, 0.5f}, KeyframeCase{1.0f, 1.0f},
                           KeyframeCase{2.0f, 0.5f}, KeyframeCase{3.5f, 0.5f}, KeyframeCase{-0.5f, 0.25f}}) {
        EXPECT_NEAR(moving.CoordAt(c.time), c.coord, 1e-5f) << "at " << c.time;
    }
    moving.SetKeyframes({{0.0f, 0.0f}, {1.0f, 1.0f}}, false);
    EXPECT_FLOAT_EQ(moving.CoordAt(5.0f), 1.0f) << "without looping the last key holds";
}

TEST_F(SurfaceTest, AControllerStandingOnAMovingSurfaceRidesIt) {
    // At 0.5 above the line y = 0 the body is at its resting height, so the first step can already
    // grab the plank.
    StickyMovementController& body = world.Body({0.0f, 0.5f});
    engine::GameObject& end = world.scene.CreateObject("end");
    end.transform().SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    engine::GameObject& plank = world.Surface("plank", {{-2, 0}, {2, 0}});
    StickySurface& surface = Sticky(plank);
    auto& moving = plank.AddComponent<MovingSurface>();
    moving.SetPath(&surface, &end.transform());
    moving.SetPingPong(4.0f);
    world.Step();
    ASSERT_TRUE(Holds(surface, &body)) << "grabbing a sticky surface registers with it";
    EXPECT_EQ(body.RememberedStickySurface(), &surface);
    // With the step before, 120 steps or 2 s of the 4 s period have passed, which puts the plank
    // at coord 1. The body was never told to run, so its whole x of 3 comes from being carried.
    world.Step(119);  // half a period: at the far end
    EXPECT_NEAR(body.Position().x, 3.0f, 0.01f);
    EXPECT_NEAR(body.Position().y, 0.5f, 1e-3f);
    EXPECT_EQ(body.State(), MoveState::OnGround);
}

TEST_F(SurfaceTest, MovingOnToAnotherStickySurfaceKeepsTheEarlierRegistrationUntilDestroyed) {
    // The two surfaces meet at x = 0, so a body running right from x -1 passes from the first to
    // the second.
    engine::GameObject& first = world.Surface("first", {{-5, 0}, {0, 0}});
    engine::GameObject& second = world.Surface("second", {{0, 0}, {5, 0}});
    StickySurface& a = Sticky(first);
    StickySurface& b = Sticky(second);
    StickyMovementController& body = world.Body({-1.0f, 0.5f});
    body.StartMovingForward();
    // The number of steps is not looked at: a body that had not arrived within 60 of them would
    // fail the checks on the second surface below.
    world.StepUntil([&] { return body.CurrentCollider() == second.GetComponent<engine::Collider2D>(); }, 60);
    EXPECT_TRUE(Holds(a, &body)) << "not detached from the first";
    EXPECT_TRUE(Holds(b, &body));
    EXPECT_EQ(body.RememberedStickySurface(), &b);

    body.ResetAllMovementInstantly();
    EXPECT_EQ(body.State(), MoveState::Falling);
    EXPECT_EQ(body.RememberedStickySurface(), &b) << "a reset keeps what it holds";
    EXPECT_EQ(body.CurrentCollider(), second.GetComponent<engine::Collider2D>());
    EXPECT_TRUE(Holds(b, &body));

    // The body remembers just the latest sticky surface, so this call can take it off the second
    // one only. The entry in the first lasts until the body itself is destroyed.
    body.DetachFromGround();
    EXPECT_FALSE(Holds(b, &body)) << "detaching leaves the remembered surface";
    EXPECT_TRUE(Holds(a, &body)) << "but not the earlier one";
    Destroy(body.gameObject());
    world.Step();
    EXPECT_FALSE(Holds(a, &body)) << "a destroyed body leaves every surface that still carries it";
}

TEST_F(SurfaceTest, ADestroyedSurfaceIsLetGoOf) {
    engine::GameObject& plank = world.Surface("plank", {{-5, 0}, {5, 0}});
    Sticky(plank);
    plank.AddComponent<RotatingSurface>().Set(10.0f, 0.0f);
    StickyMovementController& body = world.Body({0.0f, 0.5f});
    world.Step();
    // Proves that the plank was really grabbed; without it, the null checks after the destruction
    // would also pass for a body that had never held anything.
    ASSERT_NE(body.RememberedStickySurface(), nullptr);
    Destroy(plank);
    world.Step();
    EXPECT_EQ(body.RememberedStickySurface(), nullptr);
    EXPECT_EQ(body.CurrentCollider(), nullptr) << "the held collider is gone too";
    // The further steps run the body on with the plank gone, which would bring out a pointer still
    // kept to it, and give it time to go over to falling.
    world.Step(5);
    EXPECT_EQ(body.State(), MoveState::Falling);
}

TEST_F(SurfaceTest, AnAirFlowScalesTheFallingSpeedOnEntryThenPushesEveryStepInside) {
    engine::GameObject& zone = world.scene.CreateObject("flow");
    zone.SetLayer(MovementTestWorld::Layer("Trigger"));
    zone.transform().SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    auto& box = zone.AddComponent<engine::BoxCollider2D>();
    // Centred at x 3, the box spans x 2 to 4 and y -1 to 1, so the body starts outside it and
    // drifts in from the left.
    box.SetSize({2.0f, 2.0f});
    box.SetIsTrigger(true);
    auto& flow = zone.AddComponent<AirFlow>();
    flow.Set({0.0f, 30.0f}, false, 0.5f);
    StickyMovementController& body = world.Body({0.0f, 0.0f});
    // The reset makes the body fall where it is. The speed is given afterwards, so the reset has
    // no chance to change it.
    body.ResetAllMovementInstantly();
    body.SetFallingSpeed({6.0f, 0.0f});

    int entered = world.StepUntil([&] { return !flow.Within().empty(); }, 60);
    ASSERT_LE(entered, 60);
    EXPECT_FLOAT_EQ(body.FallingSpeed().x, 3.0f) << "halved once on entry";
    EXPECT_FLOAT_EQ(body.FallingSpeed().y, 0.0f);
    // A push of 30 over 1/60 s adds 0.5 a step, so four steps make 2. That x is still 3 shows that
    // the entry factor is not applied again while the body stays inside.
    world.Step(4);
    EXPECT_NEAR(body.FallingSpeed().y, 2.0f, 1e-4f) << "half a unit per second more every step inside";
    EXPECT_FLOAT_EQ(body.FallingSpeed().x, 3.0f);
    world.StepUntil([&] { return flow.Within().empty(); }, 120);
    glm::vec2 leaving = body.FallingSpeed();
    world.Step(3);
    // The comparison is exact, so outside the zone nothing at all may add to the speed, in this
    // test not even gravity.
    EXPECT_EQ(body.FallingSpeed(), leaving) << "no push once out";
}

TEST_F(SurfaceTest, ALocalAirFlowForceIsTheZonesTransformOfThePoint) {
    engine::GameObject& zone = world.scene.CreateObject("flow");
    zone.transform().SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    zone.transform().SetEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
    auto& flow = zone.AddComponent<AirFlow>();
    // A local force goes through the zone's whole transform as if it were a point: (1, 0) turned
    // by 90 degrees is (0, 1), and the shift by (3, 0) makes it (3, 1). Treated as a direction it
    // would be just (0, 1). With the flag off, the vector comes back as given.
    flow.Set({1.0f, 0.0f}, true, 1.0f);
    EXPECT_NEAR(flow.Force().x, 3.0f, 1e-5f) << "translation included";
    EXPECT_NEAR(flow.Force().y, 1.0f, 1e-5f);
    flow.Set({1.0f, 0.0f}, false, 1.0f);
    EXPECT_EQ(flow.Force(), glm::vec2(1.0f, 0.0f));
}

}  // namespace
}  // namespace clamber
