#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "MovementTestWorld.h"
#include "common/MathHelp.h"
#include "player/movement/MovingSurface.h"
#include "player/movement/RotatingSurface.h"
#include "player/movement/StickySurface.h"

namespace clamber {
namespace {

using test::MovementTestWorld;

constexpr float kStep = 1.0f / 60.0f;
constexpr float kRun = 6.0f;  // the test values' running speed

bool Carries(const StickySurface& surface, const IMovable* movable) {
    return std::ranges::count(surface.Movables(), movable) > 0;
}

// A body held on a sticky plank that moves or turns. `bodyFirst` decides which of the two ticks first in each
// step (the order their components came alive in): carried moves must add up to the same ride either way.
class RidingTest : public ::testing::Test {
protected:
    template <class Drive>
    void Build(bool bodyFirst, glm::vec2 bodyAt, std::vector<glm::vec2> plankPoints, Drive&& drive) {
        if (bodyFirst) {
            body = &world.Body(bodyAt);
        }
        plank = &world.Surface("plank", std::move(plankPoints));
        sticky = &plank->AddComponent<StickySurface>();
        drive();
        if (!bodyFirst) {
            body = &world.Body(bodyAt);
        }
    }

    // After a tenth of a second standing (the body takes hold first), the plank travels at `velocity`.
    void Move(glm::vec2 velocity) {
        engine::GameObject& end = world.scene.CreateObject("end");
        end.transform().SetPosition(glm::vec3(velocity * 100.0f, 0.0f));
        auto& moving = plank->AddComponent<MovingSurface>();
        moving.SetPath(sticky, &end.transform());
        moving.SetKeyframes({{0.1f, 0.0f}, {100.1f, 1.0f}}, false);
    }

    glm::vec2 PlankPosition() const { return glm::vec2(plank->transform().position()); }

    MovementTestWorld world;
    StickyMovementController* body = nullptr;
    engine::GameObject* plank = nullptr;
    StickySurface* sticky = nullptr;
};

struct MovingCase {
    const char* name;
    glm::vec2 velocity;  // of the plank
    float run;           // +1 forward, -1 backward, 0 standing
};

class MovingSurfaceRideTest : public RidingTest, public ::testing::WithParamInterface<std::tuple<MovingCase, bool>> {};

TEST_P(MovingSurfaceRideTest, ABodyOnAMovingSurfaceMovesWithItAndRunsAlongIt) {
    const auto& [c, bodyFirst] = GetParam();
    Build(bodyFirst, {0.0f, 0.5f}, {{-30, 0}, {30, 0}}, [&] { Move(c.velocity); });
    world.Step();
    ASSERT_TRUE(Carries(*sticky, body));
    world.Step(6);
    ASSERT_NE(PlankPosition(), glm::vec2(0.0f)) << "on its way";
    if (c.run > 0.0f) {
        body->StartMovingForward();
    } else if (c.run < 0.0f) {
        body->StartMovingBackward();
    }
    world.Step(2);  // up to speed (reached at once) and its first step applied
    for (int i = 0; i < 60; ++i) {
        glm::vec2 bodyBefore = body->Position();
        glm::vec2 plankBefore = PlankPosition();
        world.Step();
        glm::vec2 moved = body->Position() - bodyBefore;
        glm::vec2 carried = PlankPosition() - plankBefore;
        ASSERT_NEAR(moved.x, carried.x + c.run * kRun * kStep, 1e-4f) << "step " << i;
        ASSERT_NEAR(moved.y, carried.y, 1e-4f) << "step " << i;
        ASSERT_NEAR(body->Position().y - PlankPosition().y, 0.5f, 1e-4f) << "held at its offset; step " << i;
        ASSERT_EQ(body->State(), MoveState::OnGround);
    }

    // A jump leaves the surface at once: from then on the body moves by its own velocity only.
    body->JumpInDirection(glm::vec3(0.0f, 1.0f, 0.0f), 3.0f);
    EXPECT_FALSE(Carries(*sticky, body));
    world.Step();
    glm::vec2 before = body->Position();
    world.Step();
    glm::vec2 moved = body->Position() - before;
    glm::vec2 velocity = body->FallingSpeed();  // as gravity left it in that step's tick, before the move
    EXPECT_NEAR(moved.x, velocity.x * kStep, 1e-5f);
    EXPECT_NEAR(moved.y, velocity.y * kStep, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, MovingSurfaceRideTest,
    ::testing::Combine(::testing::Values(MovingCase{"RunningWithIt", {2.0f, 0.0f}, 1.0f},
                                         MovingCase{"RunningAgainstIt", {2.0f, 0.0f}, -1.0f},
                                         MovingCase{"RunningAgainstItAsFastAsItMoves", {-6.0f, 0.0f}, 1.0f},
                                         MovingCase{"Standing", {2.0f, 0.0f}, 0.0f},
                                         MovingCase{"RunningOnARisingLift", {0.0f, 3.0f}, 1.0f},
                                         MovingCase{"RunningOnASinkingLift", {0.0f, -3.0f}, -1.0f}),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "BodyFirst" : "SurfaceFirst");
    });

class RotatingSurfaceRideTest : public RidingTest, public ::testing::WithParamInterface<bool> {};

// A plank 8 long turning counter-clockwise about its centre at 30 degrees a second; the body runs along its top
// from near one end, past the pivot, and off the other end. A turning surface moves its collider at once, so
// when it ticks before the body, the body's probes already see this step's turn and the turn is added on top:
// the body stands off by up to one step's turn at its distance from the pivot (4 x 0.5236 / 60 = 0.035).
TEST_P(RotatingSurfaceRideTest, ABodyRunsAlongATurningSurfaceAtItsOffsetAndOffItsEnd) {
    const float offsetTolerance = GetParam() ? 0.002f : 0.04f;
    Build(GetParam(), {-3.0f, 0.5f}, {{-4, 0}, {4, 0}},
          [&] { plank->AddComponent<RotatingSurface>().Set(30.0f, 0.0f); });
    world.Step();
    ASSERT_TRUE(Carries(*sticky, body));
    body->StartMovingForward();

    auto along = [&] {
        float angle = glm::radians(plank->transform().eulerAngles().z);
        glm::vec2 tangent(std::cos(angle), std::sin(angle));
        glm::vec2 p = body->Position();
        return glm::vec2(glm::dot(p, tangent), glm::dot(p, glm::vec2(-tangent.y, tangent.x)));
    };
    world.Step(2);
    int steps = 0;
    while (body->State() == MoveState::OnGround && steps < 120) {
        glm::vec2 before = along();
        world.Step();
        ++steps;
        if (body->State() != MoveState::OnGround) {
            break;
        }
        glm::vec2 now = along();
        ASSERT_NEAR(now.y, 0.5f, offsetTolerance) << "held off the plank; step " << steps;
        ASSERT_NEAR(now.x - before.x, kRun * kStep, 1e-3f) << "running along it; step " << steps;
    }
    EXPECT_GT(along().x, 3.9f) << "ran the length of the plank before leaving it";
    EXPECT_LT(steps, 80) << "about 7 units at 6 units/s";
}

INSTANTIATE_TEST_SUITE_P(Orders, RotatingSurfaceRideTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "BodyFirst" : "SurfaceFirst"); });

}  // namespace
}  // namespace clamber
