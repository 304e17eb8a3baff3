/*
 * Checks which enter and exit reports colliders give as they meet, stay together, part or vanish.
 * Most tests attach a ReportLog to the objects, which writes lines such as "mover trigger enter
 * target" into a shared list; the tests step the world, compare that list and clear it before the
 * next phase. The landing test subscribes to the collision events instead, to look at the contact
 * data. Pairs of body types are covered by a parameter table, and so are the ways a collider can
 * leave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "PhysicsTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"

namespace engine {
namespace {

using test::PhysicsTestWorld;
using test::ReportLog;
using Lines = std::vector<std::string>;

// Lets a test compare reports without depending on which side hears first. It takes a copy, so the
// log keeps its real order.
Lines Sorted(Lines lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

// One collider of a pair: how its object is simulated, and whether the collider is a trigger or
// solid.
struct Side {
    std::optional<RigidbodyType2D> body;  // none: a collider without a Rigidbody2D
    bool trigger;
};

struct PairCase {
    const char* name;
    Side mover;
    Side target;
    Lines enters;  // both sides' reports when they meet; the exits mirror them
};

class PairReportTest : public ::testing::TestWithParam<PairCase> {
protected:
    // Builds one side at the given place. The gravity scale of 0 keeps a dynamic body from
    // drifting away during the steps, so contacts change only when the test moves something.
    CircleCollider2D& Make(const char* name, Side side, glm::vec2 at) {
        GameObject& object = world.Object(name, at);
        if (side.body) {
            world.Body(object, *side.body, 0.0f);
        }
        auto& collider = object.AddComponent<CircleCollider2D>();
        collider.SetIsTrigger(side.trigger);
        object.AddComponent<ReportLog>(lines);
        return collider;
    }

    Lines lines;  // outlives the world, which reports exits as it goes
    PhysicsTestWorld world;
};

TEST_P(PairReportTest, ReportsOnceWhenTheyMeetAndOnceWhenTheyPart) {
    const PairCase& c = GetParam();
    Make("target", c.target, glm::vec2(0.0f));
    GameObject& mover = Make("mover", c.mover, glm::vec2(-3.0f, 0.0f)).gameObject();
    // At three units apart the circles don't touch; this step shows that merely creating the pair
    // reports nothing.
    world.Step();
    ASSERT_TRUE(lines.empty());

    // Teleports the mover almost onto the target, so they overlap from the next step on. At x = 3
    // they are clear again on the other side.
    mover.transform().SetPosition(glm::vec3(0.2f, 0.0f, 0.0f));
    world.Step();
    EXPECT_EQ(Sorted(lines), Sorted(c.enters)) << "on meeting";
    lines.clear();
    world.Step(5);
    EXPECT_TRUE(lines.empty()) << "staying together reports nothing more";

    mover.transform().SetPosition(glm::vec3(3.0f, 0.0f, 0.0f));
    world.Step();
    Lines exits;
    // Takes each line by value because replace edits it in place: "mover trigger enter target"
    // becomes "mover trigger exit target", and the case's own list stays as it was. A case without
    // enters expects no exits either.
    for (std::string line : c.enters) {
        exits.push_back(line.replace(line.find("enter"), 5, "exit"));
    }
    EXPECT_EQ(Sorted(lines), Sorted(exits)) << "on parting";
}

// One trigger in the pair is enough to turn the reports into trigger reports; two solids give
// collision reports, even when neither body is dynamic. The last two cases expect silence, since a
// static body counts no more as a moving side than a missing one.
INSTANTIATE_TEST_SUITE_P(
    BodyTypes, PairReportTest,
    ::testing::Values(
        PairCase{"KinematicEntersStaticTrigger",
                 {RigidbodyType2D::Kinematic, false},
                 {std::nullopt, true},
                 {"mover trigger enter target", "target trigger enter mover"}},
        PairCase{"KinematicTriggerEntersStaticSolid",
                 {RigidbodyType2D::Kinematic, true},
                 {std::nullopt, false},
                 {"mover trigger enter target", "target trigger enter mover"}},
        PairCase{"DynamicEntersStaticTrigger",
                 {RigidbodyType2D::Dynamic, false},
                 {std::nullopt, true},
                 {"mover trigger enter target", "target trigger enter mover"}},
        PairCase{"KinematicEntersKinematicTrigger",
                 {RigidbodyType2D::Kinematic, false},
                 {RigidbodyType2D::Kinematic, true},
                 {"mover trigger enter target", "target trigger enter mover"}},
        PairCase{"KinematicTouchesStaticSolid",
                 {RigidbodyType2D::Kinematic, false},
                 {std::nullopt, false},
                 {"mover collision enter target", "target collision enter mover"}},
        PairCase{"KinematicTouchesKinematicSolid",
                 {RigidbodyType2D::Kinematic, false},
                 {RigidbodyType2D::Kinematic, false},
                 {"mover collision enter target", "target collision enter mover"}},
        PairCase{"StaticTriggerOverStaticSolid", {std::nullopt, true}, {std::nullopt, false}, {}},
        PairCase{"StaticBodyTriggerOverStaticSolid", {RigidbodyType2D::Static, true}, {std::nullopt, false}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class ContactReportTest : public ::testing::Test {
protected:
    // A kinematic player standing in a static coin trigger, both logging their reports.
    void PlayerInCoin() {
        // The player stands 0.3 from the coin's centre, so one step makes both sides report their
        // enter. Those two lines are checked and cleared, leaving a test with only what happens
        // afterwards.
        coin = &world.Object("coin");
        coin->AddComponent<CircleCollider2D>().SetIsTrigger(true);
        coin->AddComponent<ReportLog>(lines);
        player = &world.Object("player", glm::vec2(0.3f, 0.0f));
        world.Body(*player, RigidbodyType2D::Kinematic);
        player->AddComponent<CircleCollider2D>();
        player->AddComponent<ReportLog>(lines);
        world.Step();
        ASSERT_EQ(lines.size(), 2u);
        lines.clear();
    }

    Lines lines;
    PhysicsTestWorld world;
    // Both stay null until PlayerInCoin has run. The scene owns the objects, so a test that
    // destroys one must not use its pointer after the next step.
    GameObject* coin = nullptr;
    GameObject* player = nullptr;
};

TEST_F(ContactReportTest, DynamicBoxLandingReportsOneCollisionWithItsContact) {
    GameObject& floor = world.Object("floor");
    floor.AddComponent<EdgeCollider2D>().SetPoints({{-5.0f, 0.0f}, {5.0f, 0.0f}});
    GameObject& box = world.Object("box", glm::vec2(0.0f, 2.0f));
    world.Body(box, RigidbodyType2D::Dynamic);
    auto& shape = box.AddComponent<BoxCollider2D>();
    std::vector<Collision2D> boxHeard;
    std::vector<Collision2D> floorHeard;
    shape.OnCollisionEnter().Subscribe([&](const Collision2D& c) { boxHeard.push_back(c); });
    floor.GetComponent<Collider2D>()->OnCollisionEnter().Subscribe(
        [&](const Collision2D& c) { floorHeard.push_back(c); });

    // Three seconds are enough for the box to fall 1.5 units and come to rest, with its centre
    // half its height above the floor.
    world.Step(180);
    ASSERT_EQ(boxHeard.size(), 1u) << "resting on the floor stays one contact";
    ASSERT_EQ(floorHeard.size(), 1u);
    // Seen from the box, collider is the other side and otherCollider its own shape. The rigidbody
    // is the other side's too, and null here because the floor has none.
    EXPECT_EQ(boxHeard[0].collider, floor.GetComponent<Collider2D>());
    EXPECT_EQ(boxHeard[0].otherCollider, &shape);
    EXPECT_EQ(boxHeard[0].rigidbody, nullptr);
    EXPECT_NEAR(boxHeard[0].normal.y, 1.0f, 1e-4f) << "from the floor towards the box";
    EXPECT_NEAR(floorHeard[0].normal.y, -1.0f, 1e-4f);
    EXPECT_NEAR(boxHeard[0].point.y, 0.0f, 0.05f);
    EXPECT_LT(boxHeard[0].relativeVelocity.y, -1.0f) << "the box was falling onto the floor";
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f) << "Box2D's solver still stops dynamic bodies";
}

enum class Leave { DisableCollider, DeactivateObject, DestroyObject, DestroyCollider };

// ContactReportTest already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class LeavingTest : public ContactReportTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeavingTest, ALeavingColliderReportsItsExitsOnce) {
    PlayerInCoin();
    switch (GetParam()) {
        case Leave::DisableCollider:
            // Disabling and deactivating must report the exits at once, so these two cases don't
            // step before the check. The two Destroy cases do, since destruction is put off.
            coin->GetComponent<Collider2D>()->SetEnabled(false);
            break;
        case Leave::DeactivateObject:
            coin->SetActive(false);
            break;
        case Leave::DestroyObject:
            Destroy(*coin);
            EXPECT_TRUE(lines.empty()) << "destruction waits for the end of the frame";
            world.Step();
            break;
        case Leave::DestroyCollider:
            Destroy(*coin->GetComponent<Collider2D>());
            world.Step();
            break;
    }
    EXPECT_EQ(Sorted(lines), Sorted({"coin trigger exit player", "player trigger exit coin"}));
    lines.clear();
    // Further steps must not find the old contact again and report its end a second time.
    world.Step(3);
    EXPECT_TRUE(lines.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingTest,
                         ::testing::Values(Leave::DisableCollider, Leave::DeactivateObject, Leave::DestroyObject,
                                           Leave::DestroyCollider));

// Collects itself on the first touch, as a coin would.
class SelfCollector : public Component {
public:
    // Switches its own object off from inside the callback, while the other side may still be
    // waiting for its enter report.
    void OnTriggerEnter2D(Collider2D&) override { gameObject().SetActive(false); }
};

TEST(ContactReentryTest, AColliderLeavingDuringItsEnterStillLetsBothSidesHearEnterThenExit) {
    // Runs with both creation orders, because the order may decide which side is told first and so
    // whether the coin vanishes before or after the player hears of it.
    for (bool coinFirst : {true, false}) {
        SCOPED_TRACE(coinFirst ? "coin made first" : "player made first");
        // Declared before the world, so that it is destroyed after the world and the logs can
        // still write to it.
        Lines heard;
        PhysicsTestWorld local;
        auto makeCoin = [&] {
            GameObject& c = local.Object("coin");
            c.AddComponent<CircleCollider2D>().SetIsTrigger(true);
            c.AddComponent<ReportLog>(heard);
            c.AddComponent<SelfCollector>();
        };
        auto makePlayer = [&] {
            GameObject& p = local.Object("player", glm::vec2(-3.0f, 0.0f));
            local.Body(p, RigidbodyType2D::Kinematic);
            p.AddComponent<CircleCollider2D>();
            p.AddComponent<ReportLog>(heard);
            return &p;
        };
        GameObject* p = nullptr;
        if (coinFirst) {
            makeCoin();
            p = makePlayer();
        } else {
            p = makePlayer();
            makeCoin();
        }
        local.Step();
        p->GetComponent<Rigidbody2D>()->MovePosition(glm::vec2(0.0f));
        local.Step(3);
        ASSERT_EQ(heard.size(), 4u);
        // Gives the index of a line, or heard.size() when it is absent. Only the order within each
        // side is checked; how the two sides interleave is left open.
        auto at = [&](const std::string& line) { return std::find(heard.begin(), heard.end(), line) - heard.begin(); };
        EXPECT_LT(at("player trigger enter coin"), at("player trigger exit coin"));
        EXPECT_LT(at("coin trigger enter player"), at("coin trigger exit player"));
    }
}

TEST_F(ContactReportTest, ReportsReachTheBodysObjectForAChildCollider) {
    GameObject& floor = world.Object("floor");
    floor.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    GameObject& body = world.Object("body", glm::vec2(0.0f, 3.0f));
    world.Body(body, RigidbodyType2D::Kinematic);
    body.AddComponent<ReportLog>(lines);
    GameObject& feet = world.scene.CreateObject("feet", &body.transform());
    feet.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    feet.AddComponent<ReportLog>(lines);
    // The feet now sit at y = 2 and reach down to 1.75, clear of the floor's top at 0.5. Moving
    // the body to 1.5 puts their centre at 0.5, so they overlap the floor.
    feet.transform().SetLocalPosition(glm::vec3(0.0f, -1.0f, 0.0f));
    ASSERT_EQ(feet.GetComponent<Collider2D>()->attachedRigidbody(), body.GetComponent<Rigidbody2D>());

    body.GetComponent<Rigidbody2D>()->MovePosition(glm::vec2(0.0f, 1.5f));
    world.Step();
    // The body has no collider of its own, yet hears the report because the feet are attached to
    // it. The floor has no log, so two lines are all there is.
    EXPECT_EQ(Sorted(lines), Sorted({"feet trigger enter floor", "body trigger enter floor"}))
        << "the feet reach the floor at y 0.5 while the body is above it";
}

TEST_F(ContactReportTest, TurningIntoATriggerWhileTouchingEndsTheCollisionAndStartsATrigger) {
    PlayerInCoin();
    coin->GetComponent<Collider2D>()->SetIsTrigger(false);
    world.Step();
    // Compared unsorted on purpose: the order of the lines is part of what is checked here.
    EXPECT_EQ(lines, (Lines{"coin trigger exit player", "player trigger exit coin", "coin collision enter player",
                            "player collision enter coin"}))
        << "exits come before enters";
}

}  // namespace
}  // namespace engine
