/*
 * Checks the small components that move, turn, scale or follow a transform, and the platform
 * effects set off by a landing. Each test gives a component its parts in code, advances the world
 * in steps of 1/60 s and compares the transform with a figure worked out from the speed, limit or
 * duration. Several tests take one step before moving anything, because the components measure
 * from the state they start in. Changes to the time scale are undone when the world is destroyed,
 * so they don't reach the next test.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "LevelObjectTestWorld.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/ArrowAnimation.h"
#include "level/objects/CycleMovement.h"
#include "level/objects/DelayedFollow.h"
#include "level/objects/LocalPositionShifter.h"
#include "level/objects/PlatformParticleEffect.h"
#include "level/objects/PlatformScaleEffect.h"
#include "level/objects/RotateZ.h"
#include "level/objects/ScaleAnimation.h"

namespace clamber::test {
namespace {

// Returns a copy, so a position taken before a step still holds the old place afterwards.
glm::vec3 Position(engine::GameObject& object) {
    return object.transform().position();
}

TEST(DelayedFollow, WithoutFollowSpeedItTrailsExactlyItsMaxDistanceBehind) {
    LevelObjectTestWorld world;
    engine::GameObject& followed = world.Object("followed", {0.0f, 0.0f});
    engine::GameObject& target = world.Object("target", {0.0f, 2.0f});
    world.Object("follow", {0.0f, 0.0f})
        .AddComponent<DelayedFollow>()
        .SetParts(&target.transform(), &followed.transform(), glm::vec3(0.0f), 1.0f);
    // This step comes while both objects are still in place, so the (0, 2) between them is the
    // offset the target goes on aiming for.
    world.Step();
    // Sixty moves of 0.1 take the followed object to x = 6. The destination is then (6, 2), and
    // the target should be one unit behind it, near (5, 2).
    for (int i = 0; i < 60; ++i) {
        followed.transform().SetPosition(followed.transform().position() + glm::vec3(0.1f, 0.0f, 0.0f));
        world.Step();
    }
    glm::vec3 destination = Position(followed) + glm::vec3(0.0f, 2.0f, 0.0f);
    EXPECT_NEAR(glm::length(destination - Position(target)), 1.0f, 1e-4f);
    EXPECT_NEAR(Position(target).y, 2.0f, 1e-5f) << "it trails along the line of motion";
    EXPECT_LT(Position(target).x, Position(followed).x);
}

// The limit of 100 is far more than the 7.1 units between the two, so only the speeds matter.
// After one second the target has gone 1 along x and 3 along y; after two, y would reach 6 but has
// to stop at 5.
TEST(DelayedFollow, EachAxisCatchesUpAtItsOwnSpeed) {
    LevelObjectTestWorld world;
    engine::GameObject& followed = world.Object("followed", {0.0f, 0.0f});
    engine::GameObject& target = world.Object("target", {0.0f, 0.0f});
    world.Object("follow", {0.0f, 0.0f})
        .AddComponent<DelayedFollow>()
        .SetParts(&target.transform(), &followed.transform(), glm::vec3(1.0f, 3.0f, 0.0f), 100.0f);
    world.Step();
    followed.transform().SetPosition({5.0f, 5.0f, 0.0f});
    world.Seconds(1.0f);
    EXPECT_NEAR(Position(target).x, 1.0f, 1e-3f);
    EXPECT_NEAR(Position(target).y, 3.0f, 1e-3f);
    world.Seconds(1.0f);
    EXPECT_NEAR(Position(target).y, 5.0f, 1e-5f) << "arrived, and no further";
}

// A body at (3, 4) with a part half a unit to its right, so the part rests at a local position of
// (0.5, 0). The step in SetUp comes before any motion.
class LocalPositionShifterTest : public ::testing::Test {
protected:
    void SetUp() override {
        body = &world.Object("body", {3.0f, 4.0f});
        part = &world.Object("part", {3.5f, 4.0f}, &body->transform());
        shifter = &body->AddComponent<LocalPositionShifter>();
        // 6 units/s over a modifier of 2 asks for 3, more than the 0.5 allowed.
        shifter->SetParts(&part->transform(), glm::vec3(2.0f), glm::vec3(0.5f, 0.5f, 0.0f), 100.0f);
        world.Step();
    }

    LevelObjectTestWorld world;
    engine::GameObject* body = nullptr;
    engine::GameObject* part = nullptr;
    LocalPositionShifter* shifter = nullptr;
};

// A component that took the origin as its previous position would see a jump of 5 units here and
// shift the part. Thirty still steps must leave it exactly where it was.
TEST_F(LocalPositionShifterTest, AStillObjectAwayFromTheOriginKeepsItsPartInPlace) {
    world.Step(30);
    EXPECT_EQ(part->transform().localPosition(), glm::vec3(0.5f, 0.0f, 0.0f));
}

TEST_F(LocalPositionShifterTest, AMovingObjectShiftsItsPartWithinTheLimitAndBackWhenItStops) {
    // Moves of 0.1 per step are the 6 units/s mentioned in SetUp. The shift is cut to 0.5 and
    // added to the resting 0.5, which puts the part at a local x of 1.0.
    for (int i = 0; i < 30; ++i) {
        body->transform().SetPosition(body->transform().position() + glm::vec3(0.1f, 0.0f, 0.0f));
        world.Step();
    }
    EXPECT_NEAR(part->transform().localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(part->transform().localPosition().y, 0.0f, 1e-4f);
    // Once the body stands still the shift has to vanish, leaving the resting offset and not zero.
    world.Step(5);
    EXPECT_NEAR(part->transform().localPosition().x, 0.5f, 1e-4f);
}

// Speed is divided by the modifier, so a zero on x would give 0/0 while the body is still and
// infinity once it moves. Both cases are tried, and the part has to stay at zero in each.
TEST(LocalPositionShifter, AZeroModifierLeavesThatAxisAlone) {
    LevelObjectTestWorld world;
    engine::GameObject& body = world.Object("body", {0.0f, 0.0f});
    engine::GameObject& part = world.Object("part", {0.0f, 0.0f}, &body.transform());
    body.AddComponent<LocalPositionShifter>().SetParts(&part.transform(), glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(1.0f),
                                                       100.0f);
    world.Step();
    world.Step(3);
    EXPECT_EQ(part.transform().localPosition(), glm::vec3(0.0f)) << "still, with a zero modifier: no NaN";
    body.transform().SetPosition({0.1f, 0.0f, 0.0f});
    world.Step();
    EXPECT_EQ(part.transform().localPosition(), glm::vec3(0.0f));
}

TEST(RotateZ, SpinsAboutItsOwnZOnScaledTime) {
    LevelObjectTestWorld world;
    engine::GameObject& object = world.Object("spinner", {0.0f, 0.0f});
    object.AddComponent<RotateZ>().SetSpeed(90.0f);
    world.Seconds(1.0f);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 90.0f, 0.1f);
    // With the time scale at zero the world still steps 60 times, but no scaled time passes, so
    // the angle must not change.
    engine::Time::SetTimeScale(0.0f);
    world.Seconds(1.0f);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 90.0f, 0.1f) << "frozen with the level";
}

TEST(ScaleAnimation, PulsesForeverAndOnRealTimeOnlyWhenAskedTo) {
    for (bool independent : {false, true}) {
        // A new world for each pass: destroying the old one puts the time scale back to 1, so the
        // second pass doesn't begin paused.
        LevelObjectTestWorld world;
        engine::GameObject& object = world.Object("pulse", {0.0f, 0.0f});
        object.AddComponent<ScaleAnimation>().SetParts(&object.transform(), 1.0f, 2.0f, 0.5f, independent);
        world.Step();
        engine::Time::SetTimeScale(0.0f);
        // Thirty steps are the full 0.5 s of growing from 1 to 2. A pulse on real time gets well
        // past 1.5 during the pause, while one on scaled time stays close to 1.
        world.Seconds(0.5f);
        float paused = object.transform().localScale().x;
        // A single comparison serves both passes: growing in the pause is required in one and
        // forbidden in the other.
        EXPECT_EQ(paused > 1.5f, independent) << "independent " << independent << ", scale " << paused;
        engine::Time::SetTimeScale(1.0f);
        world.Seconds(9.0f);
        // Over a whole cycle, late on, the scale keeps changing within its bounds: it never hangs at one end.
        int still = 0;
        float last = object.transform().localScale().x;
        // Sixty steps are one second, the time to grow and shrink back at 0.5 s each way.
        for (int i = 0; i < 60; ++i) {
            world.Step();
            float now = object.transform().localScale().x;
            still += now == last ? 1 : 0;
            last = now;
            ASSERT_GE(now, 1.0f - 1e-5f);
            ASSERT_LE(now, 2.0f + 1e-5f);
        }
        // Two neighbouring steps can show the same scale around a turning point, and one cycle has
        // two of those.
        EXPECT_LE(still, 2) << "independent " << independent;
    }
}

TEST(CycleMovement, RestartsEachLoopFromTheBeginningAndStopsWhenDestroyed) {
    LevelObjectTestWorld world;
    engine::GameObject& target = world.Object("target", {0.0f, 0.0f});
    engine::GameObject& final = world.Object("final", {4.0f, 0.0f});
    auto& cycle = world.Object("cycle", {0.0f, 0.0f}).AddComponent<CycleMovement>();
    cycle.SetParts(&target.transform(), &final.transform(), 1.0f);
    // The cycle has to start before the end point is moved, since the test relies on the end
    // having been read by then.
    world.Step();
    final.transform().SetPosition({-10.0f, 0.0f, 0.0f});  // taken at the start: moving it later changes nothing
    world.Seconds(0.9f);
    EXPECT_GT(Position(target).x, 3.5f);
    // This passes the end of the 1 s loop by about 0.1 s. A target that turned round and came back
    // would still be close to 4, so being below 1.5 proves a jump back to the beginning.
    world.Seconds(0.2f);
    EXPECT_LT(Position(target).x, 1.5f) << "the next loop starts over";

    engine::Destroy(cycle);
    // The step lets the destruction take effect before the resting place is recorded.
    world.Step();
    glm::vec3 left = Position(target);
    world.Seconds(0.5f);
    EXPECT_EQ(Position(target), left);
}

// The parent stands at x = 10, so the final point is (0, 1) locally and (10, 1) in the world.
// Mixing the two up would send the arrow off along x.
TEST(ArrowAnimation, MovesTowardsTheLocalPositionOfItsFinalPoint) {
    LevelObjectTestWorld world;
    engine::GameObject& parent = world.Object("parent", {10.0f, 0.0f});
    engine::GameObject& arrow = world.Object("arrow", {10.0f, 0.0f}, &parent.transform());
    engine::GameObject& final = world.Object("final", {10.0f, 1.0f}, &parent.transform());
    arrow.AddComponent<ArrowAnimation>().SetParts(&arrow.transform(), &final.transform(), 0.5f);
    world.Seconds(0.45f);
    EXPECT_NEAR(arrow.transform().localPosition().x, 0.0f, 1e-5f);
    EXPECT_GT(arrow.transform().localPosition().y, 0.9f);
}

// A solid platform whose top is at 0.25. The player lands at a height of 0.6 with a radius of 0.4,
// so its circle reaches down to 0.2 and overlaps the top by 0.05. Land has to come before the
// first Leave, as it creates the player.
class PlatformEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = &world.Object("platform", {0.0f, 0.0f});
        platform->AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        collider = &platform->AddComponent<engine::BoxCollider2D>();
        collider->SetSize({2.0f, 0.5f});
    }

    // Lands the player on the platform, or takes it away so that it can land again.
    void Land() {
        // The same player is reused after the first landing, so a later landing is that player
        // touching again and not a second one arriving.
        if (player == nullptr) {
            player = &world.Player({0.0f, 0.6f});
        } else {
            player->transform().SetPosition({0.0f, 0.6f, 0.0f});
        }
        world.Step();
    }
    void Leave() {
        // The step after this move makes the platform see the contact end. Without it the next
        // Land would merely continue the old contact.
        player->transform().SetPosition({0.0f, 10.0f, 0.0f});
        world.Step();
    }

    LevelObjectTestWorld world;
    engine::GameObject* platform = nullptr;
    engine::BoxCollider2D* collider = nullptr;
    engine::GameObject* player = nullptr;
};

TEST_F(PlatformEffectTest, ParticlesBurstWhenThePlayerLandsOnly) {
    auto& particle = world.Object("burst", {0.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
    // Stopped up front, so that emission seen later can only come from the effect.
    particle.Stop(true);
    platform->AddComponent<PlatformParticleEffect>().SetParts(collider, &particle);
    engine::GameObject& box = world.Object("box", {0.5f, 0.6f});
    box.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    world.Step();
    EXPECT_FALSE(particle.isEmitting()) << "not the player";
    Land();
    EXPECT_TRUE(particle.isEmitting());
}

TEST_F(PlatformEffectTest, ASquashGoesToItsScaleAndBackAndALandingMidwayStartsItAfresh) {
    // The rest scale is deliberately not 1, which tells a return to rest apart from a reset to a
    // scale of one.
    engine::GameObject& graphics = world.Object("graphics", {0.0f, 0.0f}, &platform->transform());
    graphics.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    platform->AddComponent<PlatformScaleEffect>().SetParts(collider, &graphics.transform(), 0.5f,
                                                           glm::vec3(3.0f, 1.0f, 1.0f));
    world.Step();
    Land();
    world.Seconds(0.5f);
    EXPECT_NEAR(graphics.transform().localScale().x, 3.0f, 0.1f) << "squashed, give or take the step it began in";
    // Together with the previous half second this makes 1.05 s, just beyond 0.5 s out and 0.5 s
    // back.
    world.Seconds(0.55f);
    EXPECT_EQ(graphics.transform().localScale(), glm::vec3(2.0f, 2.0f, 1.0f)) << "back at rest";

    Leave();
    Land();
    world.Seconds(0.25f);
    float midway = graphics.transform().localScale().x;
    // Makes sure the squash is well under way; otherwise the comparison after the second landing
    // would prove little.
    ASSERT_GT(midway, 2.1f);
    Leave();
    Land();
    world.Step();
    // Had the first squash carried on, the scale would have grown past the midway value during
    // these steps.
    EXPECT_LT(graphics.transform().localScale().x, midway) << "the second landing restarts from the rest scale";
    // After the interrupted squash the platform must return to its original scale, not to the one
    // it had when the second landing cut in.
    world.Seconds(1.1f);
    EXPECT_EQ(graphics.transform().localScale(), glm::vec3(2.0f, 2.0f, 1.0f));
}

}  // namespace
}  // namespace clamber::test
