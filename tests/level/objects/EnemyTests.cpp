/*
 * Drives the level's enemies, their bullets and the hint bird through simulated time and checks
 * their states, positions and damage. The tests build small worlds by hand, take enemy templates
 * from fixture files, and advance in steps of a sixtieth of a second, so durations can be counted
 * in steps. The hive and shooter fixtures attach parts to an inactive object, wake it and then
 * initialise it, leaving the start and end of a run to each test. Bees and bullets are reused, so
 * several tests compare the active objects with all that exist.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "LevelObjectTestWorld.h"
#include "common/IDamageable.h"
#include "common/IHint.h"
#include "common/MathHelp.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/data/SceneTemplate.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reactive/CompositeDisposable.h"
#include "level/objects/BeeGraphics.h"
#include "level/objects/Bird.h"
#include "level/objects/Bullet.h"
#include "level/objects/FlyingEnemy.h"
#include "level/objects/Hive.h"
#include "level/objects/LevelObjectTypes.h"
#include "level/objects/ShootingEnemy.h"
#include "level/objects/ShootingEnemyAnimation.h"
#include "level/objects/SideWalkingEnemy.h"
#include "level/objects/SideWalkingEnemyGraphics.h"

namespace clamber::test {
namespace {

// Sums the damage it receives, so a test can tell a single hit of 1 from none or from several. As
// a component it can sit on a player or on a wall.
class StandInDamageable : public engine::Component, public IDamageable {
public:
    void Damage(float damage) override { taken += damage; }
    float taken = 0.0f;
};

// The physics and level object types are registered before the load, since the template's
// components are looked up by type. Repeated calls are expected: one test loads the bullet
// template again after its fixture has done so.
std::shared_ptr<engine::SceneTemplate> Template(const std::string& name) {
    engine::RegisterPhysicsTypes();
    RegisterLevelObjectTypes();
    return engine::SceneTemplate::Load(std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/types/enemies/" + name +
                                       ".json");
}

// Places the object at once instead of moving it there through the physics, and sets z to 0
// whatever it was.
void MoveTo(engine::GameObject& object, glm::vec2 at) {
    object.transform().SetPosition(glm::vec3(at, 0.0f));
}

// A range whose two ends are equal leaves a random draw a single possible result, which makes the
// bee's timing and angles predictable.
FloatRange Exactly(float value) {
    return FloatRange{value, value};
}

// A player as the game has it: a kinematic body whose collider is a trigger, and it can be hurt.
engine::GameObject& TriggerPlayer(LevelObjectTestWorld& world, glm::vec2 at) {
    engine::GameObject& player = world.Player(at);
    player.GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    player.AddComponent<StandInDamageable>();
    return player;
}

// A bee of radius 0.3 without gravity, initialised where it stands.
FlyingEnemy& Bee(LevelObjectTestWorld& world, glm::vec2 at, const FlyingEnemy::Settings& settings) {
    engine::GameObject& object = world.Object("bee", at);
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetFreezeRotation(true);
    object.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    auto& bee = object.AddComponent<FlyingEnemy>();
    // The settings go in before OnInitialize. Activate and SetTarget are left to the test, which
    // decides when the bee starts and what it chases.
    bee.SetSettings(settings);
    bee.OnInitialize();
    return bee;
}

// Legs of 6 steps and attacks of 12, slow enough never to reach the far target. The times are a little short
// of whole steps, so that the rounding of summed steps can't add one.
FlyingEnemy::Settings CycleSettings(int32_t randomMoves) {
    // At 60 steps a second, 0.09 s is 5.4 steps and ends on the 6th, while 0.19 s is 11.4 steps
    // and ends on the 12th. Both speeds are 0.5 units/s, so even the longest test covers about
    // half a unit of the 50 to the target.
    return {Exactly(0.09f), Exactly(0.19f), 0.5f, 0.5f, IntRange{randomMoves, randomMoves}, Exactly(30.0f)};
}

// A draw of 0 still gives one leg, as a draw of 1 does; a draw of 3 gives three legs, or 18 steps,
// before the 12 steps of the attack.
TEST(FlyingEnemyTest, FliesMaxOfOneAndItsLegsThenOneAttackAndRepeats) {
    struct Case {
        int32_t randomMoves;
        int expectedLegs;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 1}, {3, 3}}) {
        LevelObjectTestWorld world;
        engine::GameObject& target = world.Object("target", glm::vec2(50.0f, 0.0f));
        FlyingEnemy& bee = Bee(world, glm::vec2(0.0f), CycleSettings(c.randomMoves));
        bee.Activate();
        bee.SetTarget(&target.transform());
        // The second cycle shows that the leg count starts afresh after an attack instead of
        // carrying over.
        for (int cycle = 0; cycle < 2; ++cycle) {
            int steps = 0;
            // The limit of 200 steps turns a bee stuck in one state into a failed expectation
            // instead of an endless loop.
            while (bee.CurrentState() == FlyingEnemy::State::RandomMoving && steps < 200) {
                world.Step();
                ++steps;
            }
            EXPECT_EQ(bee.CurrentState(), FlyingEnemy::State::Attacking) << c.randomMoves << " legs, cycle " << cycle;
            EXPECT_NEAR(steps, 6 * c.expectedLegs, 1) << c.randomMoves << " legs, cycle " << cycle;
            steps = 0;
            while (bee.CurrentState() == FlyingEnemy::State::Attacking && steps < 200) {
                world.Step();
                ++steps;
            }
            EXPECT_EQ(bee.CurrentState(), FlyingEnemy::State::RandomMoving) << "an attack ends in legs again";
            EXPECT_NEAR(steps, 12, 1) << c.randomMoves << " legs, cycle " << cycle;
        }
    }
}

TEST(FlyingEnemyTest, LegsHeadForTheTargetTurnedByTheirAngleAndAttacksAimStraightAtIt) {
    LevelObjectTestWorld world;
    engine::GameObject& target = world.Object("target", glm::vec2(0.0f, 50.0f));
    FlyingEnemy& bee = Bee(world, glm::vec2(0.0f), CycleSettings(2));
    bee.Activate();
    bee.SetTarget(&target.transform());
    // This is 6 steps, the length of one leg, so the bee is now on the second of its two legs,
    // whose direction was drawn with the target known.
    world.Seconds(0.1f);  // the first leg was drawn before it had a target
    ASSERT_EQ(bee.CurrentState(), FlyingEnemy::State::RandomMoving);
    glm::vec2 leg = bee.RandomMoveDirection();
    EXPECT_NEAR(MathHelp::Length(leg), 1.0f, 1e-4f);
    EXPECT_NEAR(MathHelp::AngleBetween(leg, glm::vec2(0.0f, 1.0f)), 30.0f, 0.1f);

    world.Seconds(0.1f);
    ASSERT_EQ(bee.CurrentState(), FlyingEnemy::State::Attacking);
    // The state has just changed to Attacking; one more step lets the attack drive the body before
    // its velocity is read.
    world.Step();
    glm::vec2 velocity = bee.gameObject().GetComponent<engine::Rigidbody2D>()->velocity();
    // In the 0.2 s of its legs the bee strays at most 0.1 units. Against a distance of 50 that
    // tilts the aim by about 0.002, or 0.001 units/s sideways, well inside the tolerance.
    EXPECT_NEAR(velocity.x, 0.0f, 0.05f);
    EXPECT_NEAR(velocity.y, 0.5f, 0.05f) << "attack speed, straight at the target";
}

// An attacker 1.5 units from what it flies at: a wall ends the attack, a player is stung too, whether its
// collider is solid or a trigger (as the game's player is).
TEST(FlyingEnemyTest, ABumpEndsTheAttackAndABumpIntoThePlayerStings) {
    enum class Obstacle { Wall, SolidPlayer, TriggerPlayer };
    for (Obstacle obstacle : {Obstacle::Wall, Obstacle::SolidPlayer, Obstacle::TriggerPlayer}) {
        LevelObjectTestWorld world;
        engine::LogCapture log;
        engine::GameObject& target = obstacle == Obstacle::TriggerPlayer ? TriggerPlayer(world, glm::vec2(2.0f, 0.0f))
                                                                         : world.Player(glm::vec2(2.0f, 0.0f));
        // TriggerPlayer has already added a damage counter, so that one is fetched; a second on
        // the same object could take the damage unseen.
        auto* damageable = obstacle == Obstacle::TriggerPlayer ? target.GetComponent<StandInDamageable>()
                                                               : &target.AddComponent<StandInDamageable>();
        // The wall stands between the bee and the player, who is still the target, so the zero
        // damage expected below also shows that the attack didn't get through.
        if (obstacle == Obstacle::Wall) {
            engine::GameObject& wall = world.Object("wall", glm::vec2(1.0f, 0.0f));
            wall.AddComponent<engine::BoxCollider2D>().SetSize(glm::vec2(0.2f, 4.0f));
        }
        // The leg lasts half a step and the draw of 0 allows just one, so a single step is enough
        // to bring the bee to its attack.
        FlyingEnemy::Settings settings{Exactly(1.0f / 120.0f), Exactly(10.0f), 0.5f, 4.0f,
                                       IntRange{0, 0},         Exactly(0.0f)};
        FlyingEnemy& bee = Bee(world, glm::vec2(0.0f), settings);
        bee.Activate();
        bee.SetTarget(&target.transform());
        world.Step();
        ASSERT_EQ(bee.CurrentState(), FlyingEnemy::State::Attacking);

        int steps = 0;
        // At 4 units/s the 1.7 units from the bee's edge to the player's centre take about 26
        // steps, and the wall's near face at x 0.9 is closer still. The limit of 60 steps is only
        // 1 s, so the 10 s attack time can't be what ends the loop.
        while (bee.CurrentState() == FlyingEnemy::State::Attacking && steps < 60) {
            world.Step();
            ++steps;
        }
        const int name = static_cast<int>(obstacle);
        EXPECT_EQ(bee.CurrentState(), FlyingEnemy::State::RandomMoving) << "obstacle " << name;
        EXPECT_LT(steps, 30) << "obstacle " << name << ": the bump, not the 10 s attack, ended it";
        const bool player = obstacle != Obstacle::Wall;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, player ? "HIT player" : "HIT wall")) << "obstacle " << name;
        // One completed hit and exactly 1 damage mean that the contact stings once, not again on
        // each step it lasts.
        EXPECT_EQ(log.Count("HIT DONE"), player ? 1u : 0u) << "obstacle " << name;
        EXPECT_EQ(damageable->taken, player ? 1.0f : 0.0f) << "obstacle " << name;
    }
}

// A hive at the origin with a 10×10 zone, its spawn point a unit above, releasing two bees a second apart.
class HiveTest : public ::testing::Test {
protected:
    // The zone reaches 5 units each way from the origin. OnGameStart is not called here, so a test
    // can check the hive both before and during a run, and the player starts well outside.
    HiveTest() {
        engine::GameObject& object = world.Object("hive", glm::vec2(0.0f));
        object.SetActive(false);
        auto& zone = object.AddComponent<engine::BoxCollider2D>();
        zone.SetSize(glm::vec2(10.0f));
        zone.SetIsTrigger(true);
        engine::GameObject& spawn = world.Object("spawn", glm::vec2(0.0f, 1.0f), &object.transform());
        hive = &object.AddComponent<Hive>();
        hive->SetParts(&zone, Template("flying_enemy"), 1.0f, 2, &spawn.transform());
        object.SetActive(true);
        hive->OnInitialize();
        hive->OnRestart();
        player = &world.Player(kAway);
        world.Step();
    }

    // This point is inside the zone and 5 units from the spawn point at (0, 1), since the offset
    // is (3, -4).
    void Enter() { MoveTo(*player, glm::vec2(3.0f, -3.0f)); }
    void Leave() { MoveTo(*player, kAway); }

    static constexpr glm::vec2 kAway{30.0f, 0.0f};
    LevelObjectTestWorld world;
    Hive* hive = nullptr;
    engine::GameObject* player = nullptr;
};

// The player is already inside when the run starts, so the first release waits for OnGameStart
// alone. The next checks fall at about 0.93 s and 1.13 s, on either side of the one-second spawn
// rate.
TEST_F(HiveTest, ReleasesAtOnceThenEverySpawnRateUpToItsCount) {
    Enter();
    world.Seconds(0.5f);
    EXPECT_EQ(hive->ActiveCount(), 0u) << "nothing before the run starts";
    hive->OnGameStart();
    world.Step(2);
    EXPECT_EQ(hive->ActiveCount(), 1u) << "the first at once";
    world.Seconds(0.9f);
    EXPECT_EQ(hive->ActiveCount(), 1u);
    world.Seconds(0.2f);
    EXPECT_EQ(hive->ActiveCount(), 2u) << "the second a second later";
    world.Seconds(3.0f);
    EXPECT_EQ(hive->ActiveCount(), 2u) << "at capacity";
    EXPECT_LE(hive->Cooldown(), 0.0f) << "the cooldown stays expired, ready for a free place";
    for (FlyingEnemy* bee : world.scene.FindObjectsOfType<FlyingEnemy>()) {
        EXPECT_EQ(bee->transform().parent(), &hive->transform()) << "the swarm lives under its hive";
    }
}

TEST_F(HiveTest, LeavingSendsTheSwarmHomeIntoThePoolAndReEnteringReusesIt) {
    hive->OnGameStart();
    Enter();
    // With releases at the start and a second later, 1.5 s is enough for both bees to be out.
    world.Seconds(1.5f);
    ASSERT_EQ(hive->ActiveCount(), 2u);
    Leave();
    world.Step(2);
    // The search without an argument returns active bees only. The assertion above that two are
    // out keeps this loop from passing over an empty list.
    for (FlyingEnemy* bee : world.scene.FindObjectsOfType<FlyingEnemy>()) {
        EXPECT_EQ(bee->CurrentState(), FlyingEnemy::State::Fleeing);
        EXPECT_FALSE(bee->gameObject().GetComponent<engine::Collider2D>()->enabled()) << "fleeing bees don't bump";
    }
    world.Seconds(8.0f);
    EXPECT_EQ(hive->ActiveCount(), 0u) << "home and gone";
    EXPECT_EQ(hive->PooledCount(), 2u);
    EXPECT_TRUE(world.scene.FindObjectsOfType<FlyingEnemy>().empty()) << "pooled bees are inactive";

    // The second bee came out about 1 s into the run, so roughly half a second of cooldown was
    // left when the player went away. The releases now come about 0.5 s and 1.5 s after the
    // return, both within the 2.2 s.
    Enter();
    world.Seconds(2.2f);  // the cooldown left at the exit waits for the player's return
    EXPECT_EQ(hive->ActiveCount(), 2u);
    EXPECT_EQ(hive->PooledCount(), 0u);
    // Passing true counts inactive bees as well, so a total of two proves that both releases came
    // from the pool.
    EXPECT_EQ(world.scene.FindObjectsOfType<FlyingEnemy>(true).size(), 2u) << "no new bees were made";
}

TEST_F(HiveTest, ARestartPoolsTheSwarmAtOnceAndTheEndOfARunSendsItHome) {
    hive->OnGameStart();
    Enter();
    world.Seconds(1.5f);
    ASSERT_EQ(hive->ActiveCount(), 2u);
    hive->OnGameOver(false);
    world.Step();
    for (FlyingEnemy* bee : world.scene.FindObjectsOfType<FlyingEnemy>()) {
        EXPECT_EQ(bee->CurrentState(), FlyingEnemy::State::Fleeing);
    }
    // No step runs between this call and the checks, so the bees must reach the pool inside
    // OnRestart itself, even though they were still on their way home.
    hive->OnRestart();
    EXPECT_EQ(hive->ActiveCount(), 0u);
    EXPECT_EQ(hive->PooledCount(), 2u);
    EXPECT_TRUE(world.scene.FindObjectsOfType<FlyingEnemy>().empty());
    world.Seconds(2.0f);
    EXPECT_EQ(hive->ActiveCount(), 0u) << "no releases until the next run starts";
    // The player has never left the zone, so the run's start is all that was missing. Two steps
    // are far less than the one-second rate, so a leftover cooldown would hold this release back.
    hive->OnGameStart();
    world.Step(2);
    EXPECT_EQ(hive->ActiveCount(), 1u) << "the cooldown was reset";
}

TEST(HiveSetupTest, RefusesToStartWithoutItsParts) {
    LevelObjectTestWorld world;
    auto& hive = world.Object("hive", glm::vec2(0.0f)).AddComponent<Hive>();
    try {
        // OnInitialize must throw, and FAIL ends the test if it returns normally. An exception of
        // another type isn't caught here and fails the test too.
        hive.OnInitialize();
        FAIL() << "a hive without parts initialised";
    } catch (const engine::GameError& error) {
        EXPECT_STREQ(error.what(), "Hive hive misses its zone, enemy template or spawn point");
    }
}

// A shooter at the origin with a 12×12 detect area, firing at 5 units/s every second at layer Default.
class ShootingEnemyTest : public ::testing::Test {
protected:
    // The area reaches 6 units each way. Only four of the parts are set, so the speed, cooldown
    // and aiming mode are the defaults of Parts. OnInitialize is enough to make the shooter fire;
    // OnGameStart matters only after a run has ended.
    ShootingEnemyTest() {
        engine::GameObject& object = world.Object("shooter", glm::vec2(0.0f));
        object.SetActive(false);
        auto& area = object.AddComponent<engine::BoxCollider2D>();
        area.SetSize(glm::vec2(12.0f));
        area.SetIsTrigger(true);
        engine::GameObject& muzzle = world.Object("muzzle", glm::vec2(0.0f), &object.transform());
        shooter = &object.AddComponent<ShootingEnemy>();
        ShootingEnemy::Parts parts;
        parts.detectArea = &area;
        parts.bulletTemplate = Template("bullet");
        parts.bulletSpawnPoint = &muzzle.transform();
        parts.layerMask = CombinedLayerMaskContainer({0}, {});
        shooter->SetParts(std::move(parts));
        animator = &LevelObjectTestWorld::AddAnimator(object, {"Idle", "Shoot"});
        object.AddComponent<ShootingEnemyAnimation>().SetParts(shooter, animator, nullptr);
        object.SetActive(true);
        shooter->OnInitialize();
        // Subscribing after the setup counts the shots of the test itself, and the handler writes
        // to this fixture's counter.
        subscriptions.Add(shooter->OnShoot().Subscribe([this](const engine::Unit&) { ++shots; }));
    }

    // Returns the bullets that are active now; spent ones waiting for reuse show up only in a
    // search that includes inactive objects.
    std::vector<Bullet*> Bullets() const { return world.scene.FindObjectsOfType<Bullet>(); }

    LevelObjectTestWorld world;
    ShootingEnemy* shooter = nullptr;
    engine::Animator* animator = nullptr;
    int shots = 0;
    // Members are destroyed in reverse order, so being last, the subscription goes before the
    // counter it writes to and the world that holds the shooter.
    engine::CompositeDisposable subscriptions;
};

TEST_F(ShootingEnemyTest, FiresAtOnceAndThenEveryCooldownAtAPlayerInItsArea) {
    world.Seconds(1.0f);
    EXPECT_EQ(shots, 0) << "nobody in the area";
    // The offset (4, 3) has length 5, so the unit direction of an aimed bullet is (0.8, 0.6).
    engine::GameObject& player = TriggerPlayer(world, glm::vec2(4.0f, 3.0f));
    world.Step(2);
    EXPECT_EQ(shots, 1) << "at once";
    EXPECT_EQ(animator->currentStateName(), "Shoot");
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_NEAR(Bullets()[0]->Direction().x, 0.8f, 1e-4f);
    EXPECT_NEAR(Bullets()[0]->Direction().y, 0.6f, 1e-4f);
    // The shots fall at about 0, 1 and 2 s and the check at about 2.2 s. A bullet at 5 units/s
    // needs at most 1 s for the 5 units, so two have landed while the third has flown only about
    // one unit.
    world.Seconds(2.2f);
    EXPECT_EQ(shots, 3) << "then once a second";
    EXPECT_EQ(player.GetComponent<StandInDamageable>()->taken, 2.0f) << "the first two have reached the player";
    EXPECT_EQ(shooter->BulletsInFlight(), 1u);
    EXPECT_EQ(world.scene.FindObjectsOfType<Bullet>(true).size(), 1u) << "each shot reuses the spent bullet";

    MoveTo(player, glm::vec2(30.0f, 0.0f));
    world.Seconds(3.0f);
    EXPECT_EQ(shots, 3) << "the player left";
}

TEST_F(ShootingEnemyTest, SleepsAfterARunAndARestartTakesBackBulletsInFlight) {
    // At x 5.5 the player is just inside the area's edge at 6. Its layer is changed for the
    // bullets' sake, but the detect area still has to notice it.
    engine::GameObject& player = TriggerPlayer(world, glm::vec2(5.5f, 0.0f));
    player.SetLayer(6);  // off the bullets' layers: nothing stops them
    world.Step(2);
    ASSERT_EQ(shooter->BulletsInFlight(), 1u);
    shooter->OnGameOver(false);
    world.Seconds(2.0f);
    EXPECT_EQ(shots, 1) << "asleep after the run";
    shooter->OnRestart();
    EXPECT_EQ(shooter->BulletsInFlight(), 0u);
    EXPECT_TRUE(Bullets().empty()) << "bullets in flight vanish at the restart";
    // The player is still in the area, so a shot here would mean that OnRestart wakes the shooter;
    // that is left to OnGameStart.
    world.Seconds(1.0f);
    EXPECT_EQ(shots, 1);
    shooter->OnGameStart();
    // Nearly the whole second of cooldown was left when the shooter fell asleep. Had it run down
    // during the 3 s since, the next shot would come at once and not between 0.9 s and 1.1 s.
    world.Seconds(0.9f);
    EXPECT_EQ(shots, 1) << "the cooldown didn't run while it slept";
    world.Seconds(0.2f);
    EXPECT_EQ(shots, 2) << "awake again with the run";
}

// These parts replace the fixture's own. The direction (2, 0) turned by 90 degrees is (0, 2),
// which becomes (0, 1) at unit length. The player at (-4, 0) only triggers the shot; aiming at it
// would give (-1, 0).
TEST_F(ShootingEnemyTest, AConstantDirectionTurnsWithTheShooter) {
    ShootingEnemy::Parts parts;
    engine::GameObject& object = shooter->gameObject();
    parts.detectArea = object.GetComponent<engine::BoxCollider2D>();
    parts.bulletTemplate = Template("bullet");
    parts.bulletSpawnPoint = &object.transform();
    parts.useConstantDirection = true;
    parts.localShootDirection = glm::vec2(2.0f, 0.0f);
    shooter->SetParts(std::move(parts));
    object.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    world.Player(glm::vec2(-4.0f, 0.0f));
    world.Step(2);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_NEAR(Bullets()[0]->Direction().x, 0.0f, 1e-5f);
    EXPECT_NEAR(Bullets()[0]->Direction().y, 1.0f, 1e-5f) << "the local x axis, turned up, unit length";
}

TEST(BulletTest, StopsOnAWallWithinOneStepAndExpiresAfterItsLifetime) {
    LevelObjectTestWorld world;
    engine::GameObject& wall = world.Object("wall", glm::vec2(1.0f, 0.0f));
    wall.AddComponent<engine::BoxCollider2D>().SetSize(glm::vec2(0.2f, 4.0f));
    auto& damageable = wall.AddComponent<StandInDamageable>();

    struct Case {
        glm::vec2 direction;
        float stepsToHit;  // -1: never hits
    };
    for (const Case& c : std::vector<Case>{{{1.0f, 0.0f}, 1}, {{-1.0f, 0.0f}, -1}}) {
        Bullet& bullet = world.Object("bullet", glm::vec2(0.0f)).AddComponent<Bullet>();
        int hits = 0;
        engine::CompositeDisposable subscriptions;
        subscriptions.Add(bullet.OnHit().Subscribe([&](const engine::Unit&) { ++hits; }));
        // The bullet starts at x 0.85 with speed 6, damage 1 and a lifetime of 5 s. The wall's
        // near face is at 0.9, so the gap of 0.05 is shorter than one step's travel.
        bullet.Setup(glm::vec2(0.85f, 0.0f), c.direction, 6.0f, 1.0f, 5.0f, engine::Physics2D::kAllLayers);
        world.Step();
        if (c.stepsToHit > 0) {
            EXPECT_EQ(hits, 1) << "the wall is within a step's 0.1 units";
            EXPECT_EQ(bullet.transform().position().x, 0.85f) << "it stops where it was";
            EXPECT_EQ(damageable.taken, 1.0f) << "what it hits takes the damage";
            // Six seconds outlast the 5 s lifetime, so a bullet that has hit something must not
            // report its expiry as a second hit.
            world.Seconds(6.0f);
            EXPECT_EQ(hits, 1) << "a spent bullet hits nothing more";
        } else {
            // With the step above, this makes about 4.92 s, just short of the lifetime, and the
            // next 0.2 s pass it. OnHit also reports the expiry, though nothing was struck.
            world.Seconds(4.9f);
            EXPECT_EQ(hits, 0);
            world.Seconds(0.2f);
            EXPECT_EQ(hits, 1) << "its 5 s are over";
            EXPECT_NEAR(bullet.transform().position().x, 0.85f - 30.0f, 0.2f);
        }
    }
}

TEST(BirdTest, ShowsTheWayFromThePlayerToTheFinishOnceAskedAndStopsWithThePlayer) {
    LevelObjectTestWorld world;
    engine::GameObject& object = world.Object("bird", glm::vec2(0.0f));
    object.SetActive(false);
    engine::GameObject& model = world.Object("model", glm::vec2(0.0f), &object.transform());
    model.SetActive(false);
    object.AddComponent<Bird>().SetParts(&model, 2.0f);
    object.SetActive(true);
    // The bird is looked up through the interface, the way a caller that doesn't know its concrete
    // type would reach it.
    IHint* hint = object.GetComponent<IHint>();
    ASSERT_NE(hint, nullptr) << "the level controller finds the bird as its hint";
    EXPECT_FALSE(model.activeSelf()) << "hidden until shown";

    engine::GameObject& player = world.Object("player", glm::vec2(1.0f, 1.0f));
    engine::GameObject& finish = world.Object("finish", glm::vec2(4.0f, 5.0f));
    // From (1, 1) to (4, 5) the offset is (3, 4) with length 5, so the direction is (0.6, 0.8). At
    // the bird's distance of 2 this puts the model (1.2, 1.6) away from the player.
    hint->ShowHint(player.transform(), finish.transform());
    EXPECT_TRUE(model.activeSelf());
    world.Step();
    glm::vec3 at = model.transform().position();
    EXPECT_NEAR(at.x, 1.0f + 1.2f, 1e-4f);
    EXPECT_NEAR(at.y, 1.0f + 1.6f, 1e-4f);
    EXPECT_NEAR(at.z, -3.0f, 1e-4f) << "in front of the level";

    // The finish is now straight above at the same x, so the model belongs 2 units over the
    // player, at y 3.
    MoveTo(player, glm::vec2(4.0f, 1.0f));
    world.Step();
    EXPECT_NEAR(model.transform().position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(model.transform().position().y, 3.0f, 1e-4f) << "straight up towards the finish";

    // The bird was given the player's transform, so it has to notice that the player is destroyed
    // and keep its last position during these steps.
    engine::Destroy(player);
    world.Step(2);
    EXPECT_NEAR(model.transform().position().y, 3.0f, 1e-4f) << "stays put once the player is gone";
}

TEST(SideWalkingEnemyTest, PacesToItsTargetAndBackLinearlyAndTheLookFollowsTheTurns) {
    LevelObjectTestWorld world;
    engine::GameObject& walker = world.Object("walker", glm::vec2(0.0f));
    engine::GameObject& end = world.Object("end", glm::vec2(4.0f, 0.0f));
    engine::Animator& animator = LevelObjectTestWorld::AddAnimator(walker, {"MoveLeft", "MoveRight"});
    walker.SetActive(false);
    walker.AddComponent<SideWalkingEnemyGraphics>().SetParts(&walker.transform(), &animator);
    walker.SetActive(true);
    EXPECT_EQ(animator.currentStateName(), "MoveLeft");
    // The pacing sits on a separate object and moves the walker through its transform, while the
    // look on the walker picks left or right from that movement.
    auto& enemy = world.Object("route", glm::vec2(0.0f)).AddComponent<SideWalkingEnemy>();
    enemy.SetParts(&walker.transform(), &end.transform(), 2.0f);
    enemy.OnInitialize();

    world.Seconds(1.0f);
    EXPECT_NEAR(walker.transform().position().x, 2.0f, 0.05f) << "half-way in half its time";
    EXPECT_EQ(animator.currentStateName(), "MoveRight");
    // Four units in 2 s is 2 units/s. At 2.5 s the walker has turned at x 4 and come back for half
    // a second, which gives 3.
    world.Seconds(1.5f);
    EXPECT_NEAR(walker.transform().position().x, 3.0f, 0.05f) << "on its way back";
    EXPECT_EQ(animator.currentStateName(), "MoveLeft");
    // The walk is 2.5 s old here, so 1.5 s more completes the 4 s round trip at x 0. A route begun
    // anew by the restart would be at x 3 instead.
    enemy.OnRestart();
    world.Seconds(1.5f);
    EXPECT_NEAR(walker.transform().position().x, 0.0f, 0.05f) << "restarts don't touch it";
}

TEST(BeeGraphicsTest, GrowsInWhenReleasedAndTurnsTheWayItFlies) {
    LevelObjectTestWorld world;
    engine::GameObject& object = world.Object("bee", glm::vec2(0.0f));
    object.SetActive(false);
    engine::GameObject& model = world.Object("model", glm::vec2(0.0f), &object.transform());
    auto& bee = object.AddComponent<FlyingEnemy>();
    auto& graphics = object.AddComponent<BeeGraphics>();
    graphics.SetParts(&bee, &model.transform(), 180.0f);
    object.SetActive(true);

    bee.Activate();
    world.Seconds(0.25f);
    EXPECT_GT(model.transform().localScale().x, 0.1f);
    EXPECT_LT(model.transform().localScale().x, 0.95f) << "growing";
    world.Seconds(0.3f);
    EXPECT_EQ(model.transform().localScale(), glm::vec3(1.0f));

    EXPECT_EQ(graphics.CurrentRotation(), 90.0f) << "facing left as drawn";
    // The bee has no target, so moving it by hand is what gives the graphics a flight direction.
    // Thirty steps at 180°/s turn it by 90°, from 90 to 0, and the tolerance of 3.1 allows for one
    // step of 3°.
    for (int frame = 0; frame < 30; ++frame) {
        MoveTo(object, glm::vec2(0.1f * static_cast<float>(frame + 1), 0.0f));
        world.Step();
    }
    EXPECT_NEAR(graphics.CurrentRotation(), 0.0f, 3.1f) << "half way round after half a second at 180°/s";
    world.Seconds(1.0f);
    EXPECT_EQ(graphics.CurrentRotation(), -90.0f) << "hovering finishes the turn to the right";
    // The flight back starts from x 3, where the first loop ended. Sixty steps are 1 s, just
    // enough for the full half turn from -90 to 90.
    for (int frame = 0; frame < 60; ++frame) {
        MoveTo(object, glm::vec2(3.0f - 0.1f * static_cast<float>(frame + 1), 0.0f));
        world.Step();
    }
    EXPECT_EQ(graphics.CurrentRotation(), 90.0f) << "flying left faces left again";
}

}  // namespace
}  // namespace clamber::test
