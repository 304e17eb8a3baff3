/*
 * Drives a small scene frame by frame and checks how the ear and the model respond to the
 * creature's movement. Each test starts from a newly loaded scene, pushes the creature by fixed
 * steps and then reads angles or the model's scale. Within a test the pose carries over from one
 * push to the next, so the order of the pushes matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "player/graphics/EarShake.h"
#include "player/graphics/MoveDirectionRotation.h"
#include "player/graphics/PlayerGraphicsTypes.h"

namespace clamber {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A creature turning to its movement, with an ear (resting at 10°) that tilts by 5° per unit/s, within
// [-30°, 20°], at 60°/s.
class SecondaryMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterPlayerGraphicsTypes();
        _scene = &engine::LoadSceneFile(
            _engine.scenes(), std::string(CLAMBER_SOURCE_DIR) + "/tests/fixtures/player/secondary_motion.json",
            "motion");
        _scene->Run();
        _engine.RunFrames(1, kFrame);
    }

    engine::Transform& Part(const char* path) { return _scene->FindByIdPath(path)->transform(); }
    EarShake& ear() { return *_scene->FindByIdPath("creature/model/ear")->GetComponent<EarShake>(); }
    // The ear's turn in the picture's plane, degrees.
    float EarAngle() {
        // Turns the x axis by the ear's local rotation and measures where it ends up, which keeps
        // the model's turn about y out of the angle.
        glm::vec3 along = Part("creature/model/ear").localRotation() * glm::vec3(1, 0, 0);
        return glm::degrees(std::atan2(along.y, along.x));
    }
    // Moves the creature by `step` every frame.
    void Move(glm::vec3 step, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Transform& creature = Part("creature");
            creature.SetPosition(creature.position() + step);
            _engine.RunFrames(1, kFrame);
        }
    }
    // The horizontal scale the renderer gives the model: the cosine of its turn about y.
    float ModelScale() { return Part("creature/model").localToWorldMatrix()[0][0]; }

    engine::Engine _engine;
    engine::Scene* _scene = nullptr;
};

TEST_F(SecondaryMotionTest, EarTiltsWithVerticalSpeedWithinItsRange) {
    struct Case {
        const char* name;
        float unitsPerSecond;
        float tilt;
    };
    // At 5° per unit/s, 2 gives 10°, while 10 and -10 would give 50° and -50° and so stop at the
    // ends of the range. Each case starts from the tilt the previous one left; the longest way,
    // from 20° to -30°, is 50° and fits in one second.
    const Case cases[] = {{"rising slowly", 2, 10}, {"rising fast", 10, 20}, {"falling fast", -10, -30}};
    for (const Case& c : cases) {
        Move(glm::vec3(0, c.unitsPerSecond * kFrame, 0), 60);
        EXPECT_NEAR(ear().targetRotation(), c.tilt, 1e-3f) << c.name;
        EXPECT_NEAR(ear().currentRotation(), c.tilt, 1e-3f) << c.name << " (a second is long enough at 60°/s)";
        EXPECT_NEAR(EarAngle(), 10 + c.tilt, 1e-3f) << c.name << ": on top of the ear's own rotation";
    }
}

TEST_F(SecondaryMotionTest, EarEasesAtItsRotationSpeedAndSettlesWhenStill) {
    Move(glm::vec3(0, 4 * kFrame, 0), 6);
    EXPECT_NEAR(ear().currentRotation(), 6.0f, 1e-3f) << "six frames at 60°/s towards 20°";
    // A zero step keeps the frames running with no speed, and the 6° gained need only a tenth of
    // this second to unwind.
    Move(glm::vec3(0.0f), 60);
    EXPECT_NEAR(ear().currentRotation(), 0.0f, 1e-3f);
    EXPECT_NEAR(EarAngle(), 10.0f, 1e-3f);
}

TEST_F(SecondaryMotionTest, ModelTurnsToFaceItsHorizontalMovement) {
    EXPECT_NEAR(ModelScale(), 1.0f, 1e-5f) << "standing, it faces left as drawn";
    Move(glm::vec3(0.05f, 0, 0), 30);
    EXPECT_NEAR(ModelScale(), 0.0f, 1e-3f) << "half way round after half a second at 180°/s";
    Move(glm::vec3(0.05f, 0, 0), 30);
    EXPECT_NEAR(ModelScale(), -1.0f, 1e-5f) << "moving right shows it mirrored";
    Move(glm::vec3(0, 0.05f, 0), 30);
    EXPECT_NEAR(ModelScale(), -1.0f, 1e-5f) << "vertical movement keeps the facing";
    // Facing left again takes the full 180°, hence 60 frames in one go.
    Move(glm::vec3(-0.05f, 0, 0), 60);
    EXPECT_NEAR(ModelScale(), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace clamber
