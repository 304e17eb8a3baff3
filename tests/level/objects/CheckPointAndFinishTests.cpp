/*
 * Plays a visitor walking in and out of checkpoints and the level finish, and counts what their
 * services report. The objects are built by hand: parts are set, the service is handed over with
 * Construct, and OnInitialize comes before the visitor arrives. World steps then let physics
 * notice the contact. The tutorial zone is driven by direct calls instead, with time advanced to
 * watch its hint grow and shrink.
 */
#include <gtest/gtest.h>

#include "LevelObjectTestWorld.h"
#include "engine/physics/Collision2D.h"
#include "level/objects/CheckPoint.h"
#include "level/objects/CheckPointGraphics.h"
#include "level/objects/LevelFinish.h"
#include "level/objects/TutorialZone.h"
#include "level/services/CheckPointService.h"
#include "level/services/FinishReachService.h"

namespace clamber::test {
namespace {

// Far outside the one-unit areas at the origin, so whatever stands here touches nothing.
const glm::vec2 kAway(20.0f, 0.0f);

engine::BoxCollider2D& Area(engine::GameObject& object) {
    auto& area = object.AddComponent<engine::BoxCollider2D>();
    area.SetSize(glm::vec2(1.0f));
    area.SetIsTrigger(true);
    return area;
}

// Walks `visitor` into the area at the origin and back out.
void PassThrough(LevelObjectTestWorld& world, engine::GameObject& visitor) {
    visitor.transform().SetPosition(glm::vec3(0.0f));
    world.Step();
    visitor.transform().SetPosition(glm::vec3(kAway, 0.0f));
    world.Step();
}

// A checkpoint with its indicators, reporting to a real checkpoint service.
class CheckPointTest : public ::testing::Test {
protected:
    CheckPointTest() {
        engine::GameObject& object = world.Object("checkpoint", glm::vec2(0.0f));
        // Kept inactive while parts, service and graphics are wired up, so that the components
        // come alive only at SetActive(true), with everything in place.
        object.SetActive(false);
        spawn = &world.Object("spawn", glm::vec2(0.0f, 1.0f), &object.transform());
        red = &world.Object("red", glm::vec2(0.0f), &object.transform());
        green = &world.Object("green", glm::vec2(0.0f), &object.transform());
        checkPoint = &object.AddComponent<CheckPoint>();
        checkPoint->SetParts(&Area(object), &spawn->transform(), 10);
        checkPoint->Construct(service);
        animator = &LevelObjectTestWorld::AddAnimator(object, {"Inactive", "Active"});
        object.AddComponent<CheckPointGraphics>().SetParts(checkPoint, animator, red, green);
        object.SetActive(true);
        checkPoint->OnInitialize();
        // Each report must carry this checkpoint and the transform of its spawn point, which
        // stands one unit above it and is a different object from the checkpoint.
        subscriptions.Add(service->CheckPointReached().Subscribe([this](const CheckPointReachedEvent& reached) {
            EXPECT_EQ(reached.first, &spawn->transform());
            EXPECT_EQ(reached.second, checkPoint);
            ++reports;
        }));
        world.Step();
    }

    // Compares the checkpoint's own state with all that shows it: the animator state and the two
    // indicators, of which exactly one is active.
    void ExpectLook(bool used) {
        EXPECT_EQ(checkPoint->Used(), used);
        EXPECT_EQ(animator->currentStateName(), used ? "Active" : "Inactive");
        EXPECT_EQ(green->activeSelf(), used);
        EXPECT_EQ(red->activeSelf(), !used);
    }

    LevelObjectTestWorld world;
    std::shared_ptr<CheckPointService> service = std::make_shared<CheckPointService>();
    engine::GameObject* spawn = nullptr;
    engine::GameObject* red = nullptr;
    engine::GameObject* green = nullptr;
    CheckPoint* checkPoint = nullptr;
    engine::Animator* animator = nullptr;
    // Declared after the world and the service, so it is destroyed before them and the
    // subscription, whose callback uses this fixture, ends first.
    engine::CompositeDisposable subscriptions;
    int reports = 0;
};

// The player starts outside and the world steps once, so the first pass is a real entry. The
// second pass finds the checkpoint used and adds no report, and OnRestart does not clear that.
TEST_F(CheckPointTest, ThePlayersFirstTouchReportsItOnce) {
    ExpectLook(false);
    engine::GameObject& player = world.Player(kAway);
    world.Step();
    PassThrough(world, player);
    PassThrough(world, player);
    EXPECT_EQ(reports, 1);
    ExpectLook(true);
    checkPoint->OnRestart();
    EXPECT_TRUE(checkPoint->Used()) << "restarts keep it used";
}

// The crate has a body and a collider like any visitor and takes the same path, so the missing
// report comes from its not being the player.
TEST_F(CheckPointTest, SomethingElseTouchingItDoesNothing) {
    engine::GameObject& crate = world.Object("crate", kAway);
    crate.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    crate.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    world.Step();
    PassThrough(world, crate);
    EXPECT_EQ(reports, 0);
    ExpectLook(false);
}

// MarkUsed changes the state and the look without a report, and it also stops the player's touch
// from reporting. UnmarkUsed makes the checkpoint ready again, so the same pass then counts.
TEST_F(CheckPointTest, TheLevelControllerMarksAndUnmarksIt) {
    checkPoint->MarkUsed();
    ExpectLook(true);
    engine::GameObject& player = world.Player(kAway);
    world.Step();
    PassThrough(world, player);
    EXPECT_EQ(reports, 0) << "a checkpoint restored as used is not reached again";
    checkPoint->UnmarkUsed();
    ExpectLook(false);
    PassThrough(world, player);
    EXPECT_EQ(reports, 1);
}

// Unlike a checkpoint, the finish keeps no used state: two passes give two reports. The animator
// stays in "Finish" after the player has left, until OnRestart brings it back to "Idle".
TEST(LevelFinishTest, ReportsEveryTouchOfThePlayerAndRestartsIdle) {
    LevelObjectTestWorld world;
    auto service = std::make_shared<FinishReachService>();
    int reached = 0;
    engine::CompositeDisposable subscriptions;
    subscriptions.Add(service->OnFinishReached().Subscribe([&](const engine::Unit&) { ++reached; }));
    engine::GameObject& object = world.Object("finish", glm::vec2(0.0f));
    auto& finish = object.AddComponent<LevelFinish>();
    engine::Animator& animator = LevelObjectTestWorld::AddAnimator(object, {"Idle", "Finish"});
    // The finish has no third part here, and its reports and animation must work without one.
    finish.SetParts(&Area(object), &animator, nullptr);
    finish.Construct(service);
    finish.OnInitialize();
    finish.OnRestart();

    engine::GameObject& crate = world.Object("crate", kAway);
    crate.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
    crate.AddComponent<engine::CircleCollider2D>().SetRadius(0.4f);
    engine::GameObject& player = world.Player(kAway);
    world.Step();
    PassThrough(world, crate);
    EXPECT_EQ(reached, 0);
    PassThrough(world, player);
    PassThrough(world, player);
    EXPECT_EQ(reached, 2) << "the level controller, not the finish, keeps only the first";
    EXPECT_EQ(animator.currentStateName(), "Finish");
    finish.OnRestart();
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

// Only entering their trigger area reaches them: a player bumping into a solid collider used as either doesn't.
TEST(CheckPointAndFinishTest, ASolidColliderTouchedByThePlayerIsNotReached) {
    LevelObjectTestWorld world;
    auto checkPoints = std::make_shared<CheckPointService>();
    auto finishes = std::make_shared<FinishReachService>();
    int reached = 0;
    engine::CompositeDisposable subscriptions;
    subscriptions.Add(checkPoints->CheckPointReached().Subscribe([&](const CheckPointReachedEvent&) { ++reached; }));
    subscriptions.Add(finishes->OnFinishReached().Subscribe([&](const engine::Unit&) { ++reached; }));
    engine::GameObject& object = world.Object("solid", glm::vec2(0.0f));
    auto& solid = object.AddComponent<engine::BoxCollider2D>();
    engine::GameObject& spawn = world.Object("spawn", glm::vec2(0.0f, 1.0f));
    auto& checkPoint = object.AddComponent<CheckPoint>();
    checkPoint.SetParts(&solid, &spawn.transform(), 10);
    checkPoint.Construct(checkPoints);
    checkPoint.OnInitialize();
    auto& finish = object.AddComponent<LevelFinish>();
    finish.SetParts(&solid, nullptr, nullptr);
    finish.Construct(finishes);
    finish.OnInitialize();

    engine::GameObject& player = world.Player(kAway);
    // Proves that contact took place. Without this count, zero reports could just mean that the
    // player never got there.
    int collisions = 0;
    subscriptions.Add(solid.OnCollisionEnter().Subscribe([&](const engine::Collision2D&) { ++collisions; }));
    world.Step();
    PassThrough(world, player);
    EXPECT_EQ(collisions, 1) << "the player did touch it";
    EXPECT_EQ(reached, 0);
    EXPECT_FALSE(checkPoint.Used());
}

// Switching direction part way must not leave the hint at an in-between size: Deactivate first
// completes the growth and then starts shrinking from full scale.
TEST(TutorialZoneTest, HintGrowsInAndShrinksAwayFinishingTheLastChangeFirst) {
    LevelObjectTestWorld world;
    engine::GameObject& object = world.Object("zone", glm::vec2(0.0f));
    // Inactive until the hint is assigned, since the zone hides its hint by setting the scale to
    // zero when it comes alive.
    object.SetActive(false);
    engine::GameObject& hint = world.Object("hint", glm::vec2(0.0f), &object.transform());
    auto& zone = object.AddComponent<TutorialZone>();
    zone.SetTutorial(&hint.transform());
    object.SetActive(true);
    EXPECT_EQ(hint.transform().localScale(), glm::vec3(0.0f)) << "hidden until the player is inside";

    zone.Activate();
    // Short enough that the growth is still under way, so the full scale checked next comes from
    // Deactivate and not from elapsed time.
    world.Seconds(0.1f);
    zone.Deactivate();
    EXPECT_EQ(hint.transform().localScale(), glm::vec3(1.0f)) << "the growth is completed before shrinking";
    // Long enough for the whole shrink, and below for the whole growth, so the end scales can be
    // compared exactly.
    world.Seconds(0.35f);
    EXPECT_EQ(hint.transform().localScale(), glm::vec3(0.0f));

    zone.Activate();
    world.Seconds(0.35f);
    EXPECT_EQ(hint.transform().localScale(), glm::vec3(1.0f));
}

}  // namespace
}  // namespace clamber::test
