/*
 * Checks the tools around the movement code: the text trace, the driver that turns taps into runs
 * and jumps, and the lab scene loaded from its asset file. The trace is compared as whole lines,
 * so key order and number format are fixed along with the values. The scene tests register the
 * render and geometry types before loading, then step the world and look at the player after each
 * step. Input is queued ahead of the step that is to see it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "MovementTestWorld.h"
#include "common/MathHelp.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTypes.h"
#include "level/geometry/GeometryTypes.h"
#include "player/movement/MovementLabDriver.h"
#include "player/movement/MovementTrace.h"

namespace clamber {
namespace {

using test::MovementTestWorld;

// A line break at the very end adds no empty entry, because getline finds nothing after it, so the
// result has one entry per printed line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(MovementTraceTest, PrintsOneLinePerStepForTheNamedObject) {
    MovementTestWorld world;
    std::ostringstream out;
    world.engine.AddSystem(std::make_unique<MovementTrace>("Body \"1\"", out));
    // The quote in this name reaches the trace as the collider's name and has to be escaped there,
    // or the line would not be valid JSON.
    world.Surface("fl\"oor", {{-5, 0}, {5, 0}});
    StickyMovementController& body = world.Body({0.0f, 0.5f}, test::TestValues(), "Body \"1\"");
    engine::GameObject& marker = world.scene.CreateObject("Marker");
    marker.transform().SetPosition(glm::vec3(2.5f, -1.0f, 0.0f));
    world.Step(2);
    // A launch at 6 upwards rises 6 / 60 = 0.1 in one step, which takes y from 0.5 to 0.6. In the
    // air the collider becomes null while the normal keeps its last value.
    body.JumpInDirection(glm::vec3(0, 1, 0), 6.0f);
    world.Step();
    // The text shows single-precision values as they are: the third time is 0.050000004, and the
    // normal's negative zero keeps its sign.
    EXPECT_EQ(Lines(out.str()),
              (std::vector<std::string>{
                  R"({"step":1,"t":0.016666668,"pos":[0,0.5],"state":"OnGround","normal":[-0,1],"collider":"fl\"oor"})",
                  R"({"step":2,"t":0.033333335,"pos":[0,0.5],"state":"OnGround","normal":[-0,1],"collider":"fl\"oor"})",
                  R"({"step":3,"t":0.050000004,"pos":[0,0.6],"state":"Falling","normal":[-0,1],"collider":null})"}));

    std::ostringstream plain;
    // The step number belongs to the world and not to the trace: one added after three steps
    // begins with step 4.
    world.engine.AddSystem(std::make_unique<MovementTrace>("Marker", plain));
    world.Step();
    EXPECT_EQ(plain.str(), "{\"step\":4,\"t\":0.06666667,\"pos\":[2.5,-1]}\n") << "without a controller: position only";

    std::ostringstream nobody;
    world.engine.AddSystem(std::make_unique<MovementTrace>("Nobody", nobody));
    world.Step();
    EXPECT_TRUE(nobody.str().empty());
}

TEST(MovementLabDriverTest, TheFirstTapStartsTheRunAndLaterTapsJump) {
    MovementTestWorld world;
    world.Surface("floor", {{-50, 0}, {50, 0}});
    StickyMovementController& body = world.Body({0.0f, 0.5f});
    auto& driver = body.gameObject().AddComponent<MovementLabDriver>();
    // The press is handled by the step inside, but the release is only queued and waits for the
    // next step. In two taps running, that release and the new press therefore arrive in the same
    // step, in that order.
    auto tap = [&] {
        world.engine.input().PushPointer(engine::PointerPhase::Down, 0, {100, 100});
        world.Step();
        world.engine.input().PushPointer(engine::PointerPhase::Up, 0, {100, 100});
    };
    world.Step(2);
    EXPECT_FALSE(driver.started());
    tap();
    EXPECT_TRUE(driver.started());
    EXPECT_FLOAT_EQ(body.ForwardSpeedMultiplier(), 1.0f);
    world.Step(10);
    EXPECT_GT(body.Position().x, 0.5f) << "running";
    EXPECT_EQ(body.State(), MoveState::OnGround);

    // The space key does the same as a tap. From the floor the jump keeps the direction of the
    // run, so both parts of the speed are positive.
    world.engine.input().PushKey(engine::Key::Space, true);
    world.Step();
    world.engine.input().PushKey(engine::Key::Space, false);
    EXPECT_EQ(body.State(), MoveState::Falling);
    EXPECT_GT(body.FallingSpeed().y, 0.0f) << "off the floor";
    EXPECT_GT(body.FallingSpeed().x, 0.0f) << "and along the run";
    tap();
    EXPECT_FLOAT_EQ(body.ForwardSpeedMultiplier(), -1.0f) << "an air jump turns the run round";
    EXPECT_LT(body.FallingSpeed().x, 0.0f);
    glm::vec2 before = body.FallingSpeed();
    // A tap contains a step, so an unchanged speed means that neither a jump nor gravity altered
    // it.
    tap();
    EXPECT_EQ(body.FallingSpeed(), before) << "no air jumps left";
}

TEST(MovementLabTest, TheLabSceneLoadsAndItsPlayerStaysInTheRoom) {
    MovementTestWorld world;
    // The lab is drawn too: its art comes from the game's own catalogue.
    engine::RegisterRenderTypes();
    RegisterGeometryTypes();
    engine::ContentSystem content(engine::Catalogue::LoadFile(test::SourcePath("assets/catalogue.json")));
    // Capturing starts before the scene is loaded, so errors logged while loading are found at the
    // end together with those of the run.
    engine::LogCapture log;
    engine::Scene& scene = engine::LoadSceneFile(
        world.engine.scenes(), test::SourcePath("assets/scenes/dev/movement_lab.json"), "lab", &content);
    scene.Run();
    auto* player = scene.FindByIdPath("player")->GetComponent<StickyMovementController>();
    ASSERT_NE(player, nullptr);
    std::map<MoveState, int> seen;
    // This is 30 s of play. The press at frame 5 starts the run, and one every 50 frames after
    // that makes the player jump from varying places.
    for (int frame = 1; frame <= 1800; ++frame) {
        if (frame == 5 || frame % 50 == 0) {
            world.engine.input().PushKey(engine::Key::Space, true);
        }
        world.Step();
        world.engine.input().PushKey(engine::Key::Space, false);
        glm::vec2 p = player->Position();
        // Checked after each step and fatal, so a failure names the first frame outside the room.
        ASSERT_TRUE(p.x > -20.0f && p.x < 20.0f && p.y > 0.0f && p.y < 14.0f)
            << "left the room at frame " << frame << ": " << p.x << ", " << p.y;
        ++seen[player->State()];
    }
    // Both states must have occurred; otherwise a player that just stood on the floor would pass
    // as well.
    EXPECT_GT(seen[MoveState::OnGround], 0);
    EXPECT_GT(seen[MoveState::Falling], 0);
    for (const engine::LogLine& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

// The run of the lab with a tap at frame 5 crosses the rounded block (x 2 to 4, top at 1.5) after about four
// seconds: up its near side the normal turns one way, down its far side the other, and the top is run at the
// offset.
TEST(MovementLabTest, CrossingTheLabsRoundedBlockTheNormalNeverFlipsBack) {
    MovementTestWorld world;
    engine::RegisterRenderTypes();
    RegisterGeometryTypes();
    engine::ContentSystem content(engine::Catalogue::LoadFile(test::SourcePath("assets/catalogue.json")));
    engine::Scene& scene = engine::LoadSceneFile(
        world.engine.scenes(), test::SourcePath("assets/scenes/dev/movement_lab.json"), "lab", &content);
    scene.Run();
    auto* player = scene.FindByIdPath("player")->GetComponent<StickyMovementController>();
    float lastAngle = 90.0f;
    // Zero means no turn so far, so the first change of angle sets a direction without being
    // counted as a reversal.
    float turning = 0.0f;
    int reversals = 0;
    bool onTop = false;
    // The loop ends past the block or after 400 frames. A player that never got there leaves onTop
    // false, and the test fails on that.
    for (int frame = 1; frame <= 400 && player->Position().x < 4.7f; ++frame) {
        world.engine.input().PushKey(engine::Key::Space, frame == 5);
        world.Step();
        glm::vec2 p = player->Position();
        // The approach is skipped, so state and angle are judged only from just before the block
        // onwards.
        if (p.x < 1.3f) {
            continue;
        }
        ASSERT_EQ(player->State(), MoveState::OnGround) << "at frame " << frame;
        float angle = MathHelp::RotationTo2D(player->GroundNormal());
        // Smaller changes count as no change, which keeps rounding on the flat stretches from
        // adding reversals.
        if (std::fabs(angle - lastAngle) > 1e-3f) {
            float sign = angle > lastAngle ? 1.0f : -1.0f;
            reversals += turning != 0.0f && sign != turning ? 1 : 0;
            turning = sign;
        }
        lastAngle = angle;
        // The top at 1.5 plus the offset of 0.5 gives 2.0. The narrow band around the middle keeps
        // the rounded corners out.
        if (p.x > 2.8f && p.x < 3.2f) {
            onTop = true;
            EXPECT_NEAR(p.y, 2.0f, 1e-4f) << "the top at the offset, frame " << frame;
        }
    }
    EXPECT_TRUE(onTop);
    // The shape itself gives two: the normal turns one way from the floor up the near side, the
    // other way over the top and down the far side, and the first way again onto the floor. A
    // flicker back and forth would add more.
    EXPECT_EQ(reversals, 2);
}

}  // namespace
}  // namespace clamber
