/*
 * Steps a small physics world to check hazards, bounce pads, timed triggers and crumbling
 * platforms, together with the animator state that follows each change. A typical test wires its
 * object up while it is inactive, switches it on, then moves a player or a crate in and out of the
 * area at the origin. A trigger notices such a move only when the world steps, so a step comes
 * between moving something and reading the result. Crates share the player's body and circle but
 * lack the player component, which singles out recognition as the cause of any difference.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "LevelObjectTestWorld.h"
#include "common/IDamageable.h"
#include "level/objects/BouncingTrigger.h"
#include "level/objects/BouncingTriggerAnimation.h"
#include "level/objects/DamageTrigger.h"
#include "level/objects/DamageTriggerAnimation.h"
#include "level/objects/DestructibleObject.h"
#include "level/objects/DestructibleObjectAnimation.h"
#include "level/objects/RepetitiveTrigger.h"
#include "level/objects/RepetitiveTriggerAnimation.h"

namespace clamber::test {
namespace {

// Sums the damage rather than keeping the last amount, so being hurt twice in one visit would show
// as 5.0 instead of 2.5. It is a component of its own so that a test can add it to a player later.
class StandInDamageable : public engine::Component, public IDamageable {
public:
    void Damage(float damage) override { taken += damage; }
    float taken = 0.0f;
};

// The widest box in these tests reaches 1 unit from the origin, so a body of radius 0.4 parked
// here touches nothing.
const glm::vec2 kAway(20.0f, 0.0f);

// A 1×1 trigger area at the origin.
engine::BoxCollider2D& Area(LevelObjectTestWorld& world, engine::GameObject& object) {
    // The box reaches 0.5 to each side, so a circle of radius 0.4 level with its centre overlaps
    // it from 0.9 away.
    auto& area = object.AddComponent<engine::BoxCollider2D>();
    area.SetSize(glm::vec2(1.0f));
    area.SetIsTrigger(true);
    (void)world;
    return area;
}

// Sets the transform directly and doesn't step, so the caller has to step the world before a
// trigger can react.
void MoveTo(engine::GameObject& object, glm::vec2 at) {
    object.transform().SetPosition(glm::vec3(at, 0.0f));
}

TEST(DamageTriggerTest, HurtsOnlyWhatCanBeDamagedAndReportsWhere) {
    LevelObjectTestWorld world;
    engine::GameObject& hazard = world.Object("hazard", glm::vec2(0.0f));
    // The object stays inactive until both the trigger and its animation have their parts, so
    // neither starts running half wired.
    hazard.SetActive(false);
    auto& trigger = hazard.AddComponent<DamageTrigger>();
    trigger.SetParts(&Area(world, hazard), 2.5f);
    engine::Animator& animator = LevelObjectTestWorld::AddAnimator(hazard, {"Idle", "Activate"});
    hazard.AddComponent<DamageTriggerAnimation>().SetParts(&trigger, &animator);
    hazard.SetActive(true);
    // The test world has no level controller to run this phase, so the test calls it by hand.
    trigger.OnInitialize();
    std::vector<glm::vec3> reports;
    // Declared after the vector that its callback fills, and therefore destroyed before it.
    engine::CompositeDisposable subscriptions;
    subscriptions.Add(trigger.OnTriggered().Subscribe([&](const glm::vec3& at) { reports.push_back(at); }));

    engine::GameObject& player = world.Player(kAway);
    world.Step();
    MoveTo(player, glm::vec2(0.2f, 0.1f));
    world.Step();
    EXPECT_TRUE(reports.empty()) << "no IDamageable on the player: nothing to hurt";
    EXPECT_NE(animator.currentStateName(), "Activate");

    // The player leaves before it gains the damageable, so that coming back is a fresh entry and
    // not a stay that began without one.
    MoveTo(player, kAway);
    world.Step();
    auto& damageable = player.AddComponent<StandInDamageable>();
    MoveTo(player, glm::vec2(0.2f, 0.1f));
    world.Step();
    // An exact comparison is fine here: a single hit adds 2.5 to zero, which a float holds without
    // rounding.
    EXPECT_EQ(damageable.taken, 2.5f);
    ASSERT_EQ(reports.size(), 1u);
    // The report carries the place of the player at (0.2, 0.1), not that of the hazard at the
    // origin.
    EXPECT_NEAR(reports[0].x, 0.2f, 1e-4f);
    EXPECT_NEAR(reports[0].y, 0.1f, 1e-4f);
    EXPECT_EQ(animator.currentStateName(), "Activate");
}

TEST(BouncingTriggerTest, AnnouncesBouncesOfThePlayerOnly) {
    LevelObjectTestWorld world;
    engine::GameObject& pad = world.Object("pad", glm::vec2(0.0f));
    pad.SetActive(false);
    Area(world, pad);
    auto& bouncing = pad.AddComponent<BouncingTrigger>();
    engine::Animator& animator = LevelObjectTestWorld::AddAnimator(pad, {"Idle", "Bounce"});
    pad.AddComponent<BouncingTriggerAnimation>().SetParts(&bouncing, &animator);
    pad.SetActive(true);
    int bounces = 0;
    engine::CompositeDisposable subscriptions;
    subscriptions.Add(bouncing.OnBounce().Subscribe([&](const engine::Unit&) { ++bounces; }));

    // Built like the player's body, except for the component that makes it a player. It stays on
    // the pad for the rest of the test, so the one bounce counted later is the player's.
    engine::GameObject& crate = world.Object("crate", kAway);
    crate.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    crate.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    world.Step();
    MoveTo(crate, glm::vec2(0.0f));
    world.Step();
    EXPECT_EQ(bounces, 0);

    engine::GameObject& player = world.Player(kAway);
    world.Step();
    MoveTo(player, glm::vec2(0.0f));
    world.Step();
    EXPECT_EQ(bounces, 1);
    EXPECT_EQ(animator.currentStateName(), "Bounce");
}

// The direction (2, 0) turned by 90 degrees about z points along (0, 1). Its length of 2 and the
// pad's scale of 3 must both drop out, as the result is expected to have length 1.
TEST(BouncingTriggerTest, CustomDirectionTurnsWithThePad) {
    LevelObjectTestWorld world;
    engine::GameObject& pad = world.Object("pad", glm::vec2(0.0f));
    pad.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    pad.transform().SetLocalScale(glm::vec3(3.0f));
    auto& bouncing = pad.AddComponent<BouncingTrigger>();
    bouncing.SetCustomDirection(glm::vec2(2.0f, 0.0f));
    glm::vec2 direction = bouncing.WorldJumpDirection();
    EXPECT_NEAR(direction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(direction.y, 1.0f, 1e-5f);
}

TEST(RepetitiveTriggerTest, IsOnForItsActiveTimeThenOffForItsInactiveTime) {
    LevelObjectTestWorld world;
    // The trigger sits on a separate object from the spikes it switches, because an object that
    // switched itself off would stop its own timer too.
    engine::GameObject& holder = world.Object("holder", glm::vec2(0.0f));
    engine::GameObject& spikes = world.Object("spikes", glm::vec2(0.0f));
    spikes.SetActive(false);
    holder.SetActive(false);
    auto& trigger = holder.AddComponent<RepetitiveTrigger>();
    trigger.SetParts(&spikes, 1.0f, 2.0f);
    engine::Animator& animator = LevelObjectTestWorld::AddAnimator(holder, {"Activate", "Deactivate"});
    holder.AddComponent<RepetitiveTriggerAnimation>().SetParts(&trigger, &animator, nullptr);
    holder.SetActive(true);
    EXPECT_EQ(animator.currentStateName(), "Deactivate") << "the initial value is shown too";

    // Frame n covers [(n-1)/60, n/60) s after load; the first frame switches on. Frames at a switch may fall
    // a frame or two late, as the summed frame times round and each phase drops its overshoot.
    const int kFramesPerSecond = 60;
    // With 1 s on and 2 s off, four seconds cover one whole cycle and the on phase of the next.
    for (int frame = 1; frame <= 4 * kFramesPerSecond; ++frame) {
        world.Step();
        float seconds = static_cast<float>(frame - 1) / kFramesPerSecond;
        int intoSecond = (frame - 1) % kFramesPerSecond;
        // Skips the last frame before a whole second and the first three after it. Around 1 s
        // those are frames 60 to 63, and checking resumes at frame 64. Frame 1 is still checked,
        // as the condition below exempts it.
        bool atSwitch = intoSecond < 3 || intoSecond == kFramesPerSecond - 1;
        if (frame > 1 && atSwitch) {
            continue;
        }
        // Frame 70 lies at 69/60 = 1.15 s and expects off; frame 190 lies at 3.15 s and expects on
        // again.
        bool expected = seconds < 1.0f || (seconds >= 3.0f && seconds < 4.0f);
        ASSERT_EQ(spikes.activeSelf(), expected) << "at " << seconds << " s";
        ASSERT_EQ(trigger.Activated().Value(), expected) << "at " << seconds << " s";
        ASSERT_EQ(animator.currentStateName(), expected ? "Activate" : "Deactivate") << "at " << seconds << " s";
    }
}

// A crumbling platform with a 1 s lifetime: its sensor and its solid box.
class DestructibleObjectTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so the world is ready here. The last step
    // leaves the player parked far away, which makes the first Enter a real entry.
    DestructibleObjectTest() {
        engine::GameObject& object = world.Object("crumbling", glm::vec2(0.0f));
        object.SetActive(false);
        solid = &object.AddComponent<engine::BoxCollider2D>();
        solid->SetSize(glm::vec2(2.0f, 0.2f));
        engine::GameObject& sensor = world.Object("sensor", glm::vec2(0.0f), &object.transform());
        destructible = &object.AddComponent<DestructibleObject>();
        destructible->SetParts(&Area(world, sensor), solid, 1.0f);
        animator = &LevelObjectTestWorld::AddAnimator(object, {"Idle", "Damage", "Destruction"});
        object.AddComponent<DestructibleObjectAnimation>().SetParts({animator}, destructible);
        object.SetActive(true);
        destructible->OnInitialize();
        destructible->OnRestart();
        player = &world.Player(kAway);
        world.Step();
    }

    // At a height of 0.4 the circle spans 0 to 0.8, overlapping both the sensor, which ends at
    // 0.5, and the solid box, which ends at 0.1. Neither this nor Leave steps the world.
    void Enter() { MoveTo(*player, glm::vec2(0.0f, 0.4f)); }
    void Leave() { MoveTo(*player, kAway); }
    DestructibleObject::State State() const { return destructible->CurrentState().Value(); }

    LevelObjectTestWorld world;
    engine::BoxCollider2D* solid = nullptr;
    DestructibleObject* destructible = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(DestructibleObjectTest, LeavingInTimeRestoresTheWholeLifetime) {
    Enter();
    world.Seconds(0.9f);
    EXPECT_EQ(State(), DestructibleObject::State::Damage);
    EXPECT_EQ(animator->currentStateName(), "Damage");
    Leave();
    world.Step(2);
    EXPECT_EQ(State(), DestructibleObject::State::Idle);
    EXPECT_FLOAT_EQ(destructible->LifetimeRemaining(), 1.0f);

    Enter();
    // The first visit used up 0.9 s. Had leaving not restored the lifetime, 0.1 s would remain and
    // the platform would be long gone after these 57 steps.
    world.Seconds(0.95f);
    EXPECT_EQ(State(), DestructibleObject::State::Damage) << "a full second again";
    EXPECT_TRUE(solid->enabled());
    // Six more steps bring this visit to 1.05 s, just past the lifetime.
    world.Seconds(0.1f);
    EXPECT_EQ(State(), DestructibleObject::State::Destruction);
    EXPECT_EQ(animator->currentStateName(), "Destruction");
    EXPECT_FALSE(solid->enabled()) << "the player falls through";
}

TEST_F(DestructibleObjectTest, StaysDestroyedUntilARestart) {
    Enter();
    world.Seconds(1.1f);
    ASSERT_EQ(State(), DestructibleObject::State::Destruction);
    // Neither time away nor a second visit may bring the platform back once it is destroyed.
    Leave();
    world.Seconds(0.5f);
    Enter();
    world.Seconds(0.5f);
    EXPECT_EQ(State(), DestructibleObject::State::Destruction);
    EXPECT_FALSE(solid->enabled());

    // The player is taken away before the restart, so that no contact can start wearing the
    // platform down again.
    Leave();
    world.Step(2);
    destructible->OnRestart();
    // Read without a step in between: the restart itself has to restore the state, the collider
    // and the lifetime. The step further down then shows that nothing left over undoes it.
    EXPECT_EQ(State(), DestructibleObject::State::Idle);
    EXPECT_TRUE(solid->enabled());
    EXPECT_FLOAT_EQ(destructible->LifetimeRemaining(), 1.0f);
    world.Step();
    EXPECT_EQ(State(), DestructibleObject::State::Idle);
}

TEST_F(DestructibleObjectTest, SomethingOtherThanThePlayerDoesNotWearItDown) {
    engine::GameObject& crate = world.Object("crate", glm::vec2(0.0f, 0.4f));
    crate.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    crate.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    // Half a second longer than the lifetime, with the crate where Enter puts the player, so a
    // crate that counted would have destroyed the platform.
    world.Seconds(1.5f);
    EXPECT_EQ(State(), DestructibleObject::State::Idle);
    EXPECT_TRUE(solid->enabled());
}

}  // namespace
}  // namespace clamber::test
