/*
 * Checks how PlayerActiveParameters turns a surface angle into a movement type, counts jumps and
 * shapes the speeds of the layered movement set, and how PlayerParameters guards its angles when
 * loaded. The fixture shares one CustomStickyMovementParameters with the object under test, so a
 * switch made through active is read back through custom. The asset tests go through the data
 * loader instead: one compares the game's own asset with the defaults, the other writes small JSON
 * files and expects a LoadError for angles out of order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "engine/content/Catalogue.h"
#include "engine/core/Engine.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "player/PlayerActiveParameters.h"
#include "player/PlayerParameters.h"
#include "player/PlayerTypes.h"
#include "player/movement/CustomStickyMovementParameters.h"
#include "player/movement/StickyMovementParams.h"

namespace clamber {
namespace {

using Type = SurfaceMovementType;

class PlayerActiveParametersTest : public ::testing::Test {
protected:
    // These three base values are what the speed checks below count from: running 5, climbing 4
    // and jumping 15.
    PlayerActiveParametersTest() {
        StickyMovementParams::Values values;
        values.forwardSpeed = 5.0f;
        values.forwardClimbSpeed = 4.0f;
        values.baseJumpSpeed = 15.0f;
        custom.SetBaseFrom(std::make_shared<StickyMovementParams>(values));
    }

    // Must stay ahead of custom and active, which are initialised from it; all three then work on
    // the same object.
    std::shared_ptr<CustomStickyMovementParameters> customShared = std::make_shared<CustomStickyMovementParameters>();
    CustomStickyMovementParameters& custom = *customShared;
    PlayerActiveParameters active{customShared, std::make_shared<PlayerParameters>()};
};

TEST_F(PlayerActiveParametersTest, TheDefaultAnglesSortTheGroundIntoWalkClimbFallSlideAndWalk) {
    struct Case {
        float angle;
        Type type;
    };
    // A threshold belongs to the range it opens, so 45 already climbs while 44.9 still walks.
    // Negative angles wrap by a full turn: -30 is 330 and walks, -70 is 290 and falls, -100 is 260
    // and climbs. NaN has to end in a defined type too, and that is Walk.
    const Case cases[] = {{0.0f, Type::Walk},    {44.9f, Type::Walk},    {45.0f, Type::Climb},
                          {180.0f, Type::Climb}, {269.9f, Type::Climb},  {270.0f, Type::Fall},
                          {294.9f, Type::Fall},  {295.0f, Type::Slide},  {300.0f, Type::Slide},
                          {315.0f, Type::Walk},  {359.9f, Type::Walk},   {-30.0f, Type::Walk},
                          {-70.0f, Type::Fall},  {-100.0f, Type::Climb}, {std::nanf(""), Type::Walk}};
    for (const Case& c : cases) {
        EXPECT_EQ(active.GetMovementType(c.angle), c.type) << "at " << c.angle;
    }
}

TEST_F(PlayerActiveParametersTest, LandingFrom200To270DegreesInclusiveLetsGo) {
    for (auto [angle, detaches] :
         {std::pair{199.9f, false}, {200.0f, true}, {235.0f, true}, {270.0f, true}, {270.1f, false}, {0.0f, false}}) {
        EXPECT_EQ(active.ShouldDetach(angle), detaches) << "at " << angle;
    }
}

TEST_F(PlayerActiveParametersTest, BonusJumpsAreGivenAndTakenBackAtOnce) {
    EXPECT_EQ(active.JumpsRemaining(), 2);
    EXPECT_EQ(active.MaxJumps(), 2);
    active.UseJump();
    // The bonus changes the remaining count by its difference from the previous bonus: 2 - 1 used
    // + 1 given = 2, and taking it back leaves 1.
    active.SetBonusJumps(1);
    EXPECT_EQ(active.JumpsRemaining(), 2) << "one left plus the bonus";
    EXPECT_EQ(active.MaxJumps(), 3);
    active.SetBonusJumps(0);
    EXPECT_EQ(active.JumpsRemaining(), 1) << "the bonus taken back";
    active.UseJump();
    active.UseJump();
    EXPECT_EQ(active.JumpsRemaining(), -1) << "using jumps is the states' business; nothing clamps";
    // Raises the count from -1 to 1; the reset then ignores what was used and gives the full 2 + 2
    // = 4.
    active.SetBonusJumps(2);
    active.ResetJumps();
    EXPECT_EQ(active.JumpsRemaining(), 4);
}

TEST_F(PlayerActiveParametersTest, SlidingAndSlideDownShapeTheLayeredSpeeds) {
    // The multiplier is set on the layered set, not on active: 15 * 2 = 30 shows that JumpSpeed
    // reads through to it.
    custom.JumpSpeedMultiplication = 2.0f;
    EXPECT_FLOAT_EQ(active.JumpSpeed(), 30.0f) << "the layered set's jump speed";
    // The boost adds 3 to both speeds, 5 to 8 and 4 to 7, and switching it off has to restore the
    // base value exactly.
    active.SetSlidingSpeedBoost(true);
    EXPECT_FLOAT_EQ(custom.ForwardSpeed(), 8.0f);
    EXPECT_FLOAT_EQ(custom.ForwardClimbSpeed(), 7.0f);
    active.SetSlidingSpeedBoost(false);
    EXPECT_FLOAT_EQ(custom.ForwardSpeed(), 5.0f);
    // The mode replaces the running speed by the negated argument rather than subtracting it:
    // -2.5, not 5 - 2.5.
    active.SetSlideDownMode(true, 2.5f);
    EXPECT_FLOAT_EQ(custom.ForwardSpeed(), -2.5f);
    active.SetSlideDownMode(false, 2.5f);
    EXPECT_FLOAT_EQ(custom.ForwardClimbSpeed(), 4.0f);
}

TEST(PlayerParametersTest, TheGamesAssetLoadsWithTheDefaultAngles) {
    engine::Engine engine;
    RegisterPlayerTypes();
    auto catalogue = engine::Catalogue::LoadFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/catalogue.json");
    const auto* entry = catalogue.Find("data/player/player_parameters");
    ASSERT_NE(entry, nullptr);
    // The cast gives null when the file holds another type of asset, which the assertion below
    // catches before the angles are read.
    auto loaded = std::dynamic_pointer_cast<PlayerParameters>(engine::LoadDataAssetFile(entry->file));
    ASSERT_NE(loaded, nullptr);
    const PlayerParameters defaults;
    EXPECT_EQ(loaded->ClimbStartAngle(), defaults.ClimbStartAngle());
    EXPECT_EQ(loaded->FallStartAngle(), defaults.FallStartAngle());
    EXPECT_EQ(loaded->SlideStartAngle(), defaults.SlideStartAngle());
    EXPECT_EQ(loaded->WalkStartAngle(), defaults.WalkStartAngle());
    EXPECT_EQ(loaded->DetachStartAngle(), defaults.DetachStartAngle());
    EXPECT_EQ(loaded->DetachEndAngle(), defaults.DetachEndAngle());
    EXPECT_EQ(defaults.ClimbStartAngle(), 45.0f);
    EXPECT_EQ(defaults.WalkStartAngle(), 315.0f);
}

TEST(PlayerParametersTest, AnAssetWithItsAnglesOutOfOrderIsRefusedNamingTheFileAndBothValues) {
    engine::Engine engine;
    RegisterPlayerTypes();
    struct Case {
        const char* fields;
        const char* problem;
    };
    // Fields left out keep their defaults, so a lone slide angle of 260 is measured against the
    // default fall angle of 270. In the last case all four angles equal 361 and are therefore in
    // order; only the upper limit fails, and the climb angle is the one named.
    const Case cases[] = {
        {R"("_climbStartAngle": 250, "_fallStartAngle": 200)",
         "PlayerParameters._fallStartAngle (200) is below _climbStartAngle (250)"},
        {R"("_slideStartAngle": 260)", "PlayerParameters._slideStartAngle (260) is below _fallStartAngle (270)"},
        {R"("_walkStartAngle": 400)", "PlayerParameters._walkStartAngle (400) is above 360"},
        {R"("_climbStartAngle": 361, "_fallStartAngle": 361, "_slideStartAngle": 361, "_walkStartAngle": 361)",
         "PlayerParameters._climbStartAngle (361) is above 360"},
    };
    std::string file = ::testing::TempDir() + "player_parameters.json";
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the loader opens the file.
        std::ofstream(file) << R"({"type": "PlayerParameters", )" << c.fields << "}";
        try {
            engine::LoadDataAssetFile(file);
            ADD_FAILURE() << "loaded " << c.fields;
        } catch (const engine::LoadError& error) {
            std::string message = error.what();
            // Searching backwards from position 0 can match only at the start, so the message has
            // to begin with the file and the problem but may go on after them.
            EXPECT_EQ(message.rfind(file + ": " + c.problem, 0), 0u) << message;
        }
    }
    std::ofstream(file) << R"({"type": "PlayerParameters", "_fallStartAngle": 360, "_slideStartAngle": 360,
                              "_walkStartAngle": 360})";
    EXPECT_NO_THROW(engine::LoadDataAssetFile(file)) << "equal thresholds and 360 itself are in order";
    std::remove(file.c_str());
}

}  // namespace
}  // namespace clamber
