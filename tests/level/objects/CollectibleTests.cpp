/*
 * Checks how coins and pick-up effects are collected, counted and brought back, and how a coin
 * looks meanwhile. The first fixture wires a coin to a trigger collider and a real coin service,
 * so its tests can compare the coin's own state with the total the service holds. The second gives
 * a coin its model, drop and animator parts, then lets world time pass and samples their motion.
 * Both fixtures call OnInitialize before OnRestart, and a further OnRestart stands for the start
 * of another run.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "LevelObjectTestWorld.h"
#include "level/objects/CollectibleAnimation.h"
#include "level/objects/CollectibleCoin.h"
#include "level/objects/CollectibleDropAnimation.h"
#include "level/objects/CollectibleGraphics.h"
#include "level/objects/PickupEffect.h"
#include "level/services/LevelCoinsService.h"

namespace clamber::test {
namespace {

// A coin worth 3 with its pick-up area, counted by a real coin service.
class CoinTest : public ::testing::Test {
protected:
    // The collider, amount and service are handed over before OnInitialize, and OnRestart comes
    // last, so a test begins in a fresh run with the coin ready to be collected.
    CoinTest() {
        engine::GameObject& object = world.Object("coin", glm::vec2(0.0f));
        collider = &object.AddComponent<engine::CircleCollider2D>();
        collider->SetIsTrigger(true);
        coin = &object.AddComponent<CollectibleCoin>();
        coin->SetCollider(collider);
        coin->SetAmount(3);
        coin->Construct(coins);
        coin->OnInitialize();
        coin->SaveInitialState();
        coin->OnRestart();
    }

    int32_t Coins() const { return coins->CurrentCoins().Value(); }

    LevelObjectTestWorld world;
    // The coin receives this same instance through Construct, so Coins() reads the very total the
    // coin adds to.
    std::shared_ptr<LevelCoinsService> coins = std::make_shared<LevelCoinsService>();
    engine::Collider2D* collider = nullptr;
    CollectibleCoin* coin = nullptr;
};

TEST_F(CoinTest, CollectingTwiceInOneRunCountsOnce) {
    coin->Collect();
    coin->Collect();
    EXPECT_EQ(Coins(), 3);
    EXPECT_TRUE(coin->IsCollected());
    EXPECT_FALSE(collider->enabled()) << "a collected coin stops sensing the player";
}

// Collect has already counted the coin, so the magnet must not add another 3, yet its transform
// still becomes the target.
TEST_F(CoinTest, MagnetOnACollectedCoinOnlyRetargetsIt) {
    engine::GameObject& magnet = world.Object("magnet", glm::vec2(2.0f, 0.0f));
    coin->Collect();
    coin->CollectToPosition(magnet.transform());
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(coin->CollectedTo(), &magnet.transform());
}

// The restart resets the coin but not the service's total: 3 from the magnet's run plus 3 from the
// next run gives 6.
TEST_F(CoinTest, RestartBringsAnUnsavedCoinBackWithoutTarget) {
    engine::GameObject& magnet = world.Object("magnet", glm::vec2(2.0f, 0.0f));
    coin->CollectToPosition(magnet.transform());
    coin->OnRestart();
    EXPECT_FALSE(coin->IsCollected());
    EXPECT_TRUE(collider->enabled());
    EXPECT_EQ(coin->CollectedTo(), nullptr);
    coin->Collect();
    EXPECT_EQ(Coins(), 6) << "each run counts the coin again";
}

TEST_F(CoinTest, SavedCoinStaysCollectedUntilARestartFromScratch) {
    coin->SetCollected(true);
    EXPECT_TRUE(coin->IsCollected());
    EXPECT_FALSE(collider->enabled());
    // Two runs are needed, because a saved mark that was used up by the first restart would only
    // show in the second.
    for (int run = 0; run < 2; ++run) {
        coin->OnRestart();
        coin->Collect();
        coin->CollectToPosition(coin->transform());
        EXPECT_TRUE(coin->IsCollected()) << "run " << run;
        EXPECT_FALSE(collider->enabled()) << "run " << run;
    }
    EXPECT_EQ(Coins(), 0) << "a saved coin is already in the restored count";

    // Dropping the mark is followed by a restart before the state is read; after that the coin
    // counts once more, taking the total from 0 to 3.
    coin->ClearSaveCollected();
    coin->OnRestart();
    EXPECT_FALSE(coin->IsCollected());
    coin->Collect();
    EXPECT_EQ(Coins(), 3);
}

// SetCollected(false) withdraws the saved mark, not the pick-up of the current run, so the
// collider stays off until the next OnRestart.
TEST_F(CoinTest, UnsavingLeavesTheCurrentRunAlone) {
    coin->Collect();
    coin->SetCollected(false);
    EXPECT_TRUE(coin->IsCollected());
    EXPECT_FALSE(collider->enabled());
    coin->OnRestart();
    EXPECT_FALSE(coin->IsCollected());
}

// The effect needs neither a coin service nor OnInitialize here, and its 5 s duration is the
// default it has without any setup.
TEST(PickupEffectTest, IsAvailableAgainAfterEveryRestart) {
    LevelObjectTestWorld world;
    engine::GameObject& object = world.Object("pickup", glm::vec2(0.0f));
    auto& pickup = object.AddComponent<PickupEffect>();
    EXPECT_EQ(pickup.Duration(), 5.0f);
    engine::GameObject& magnet = world.Object("magnet", glm::vec2(2.0f, 0.0f));

    pickup.CollectToPosition(magnet.transform());
    EXPECT_TRUE(pickup.IsCollected());
    EXPECT_EQ(pickup.CollectedTo(), &magnet.transform());
    pickup.Collect();
    EXPECT_TRUE(pickup.IsCollected()) << "a second collect is harmless";

    pickup.OnRestart();
    EXPECT_FALSE(pickup.IsCollected());
    EXPECT_EQ(pickup.CollectedTo(), nullptr);
}

// A coin whose presentation (spinning model, drop, animator) is set up before the object wakes, as a scene
// file would have it.
class CoinLookTest : public ::testing::Test {
protected:
    // The object stays inactive while the parts are attached, so the components already have them
    // when SetActive(true) wakes the object. The coin service isn't kept, as these tests look at
    // the presentation and not at the count.
    CoinLookTest() {
        engine::GameObject& object = world.Object("coin", glm::vec2(0.0f));
        object.SetActive(false);
        coin = &object.AddComponent<CollectibleCoin>();
        coin->Construct(std::make_shared<LevelCoinsService>());
        model = &world.Object("model", glm::vec2(0.0f), &object.transform());
        drop = &world.Object("drop", glm::vec2(0.0f, 0.5f), &object.transform());
        animator = &LevelObjectTestWorld::AddAnimator(object, {"Idle", "Collect"});
        object.AddComponent<CollectibleGraphics>().SetParts(model, nullptr);
        object.AddComponent<CollectibleDropAnimation>().SetDropContainer(drop);
        object.AddComponent<CollectibleAnimation>().SetParts(animator, nullptr);
        object.SetActive(true);
        coin->OnInitialize();
        coin->OnRestart();
    }

    float ModelScale() const { return model->transform().localScale().x; }

    LevelObjectTestWorld world;
    CollectibleCoin* coin = nullptr;
    engine::GameObject* model = nullptr;
    engine::GameObject* drop = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(CoinLookTest, IdleModelSpinsAboutItsVerticalAxis) {
    glm::quat before = model->transform().localRotation();
    world.Seconds(0.25f);
    glm::quat after = model->transform().localRotation();
    // The dot product of two unit quaternions is the cosine of half the angle between them. A
    // value below 0.9 therefore means a turn of more than about 51 degrees.
    EXPECT_GT(std::abs(glm::dot(before, after) - 1.0f), 0.1f) << "the model should have turned";
    // The axis may point up or down depending on the sense of the turn, so only the size of its y
    // part is compared.
    glm::vec3 axis = glm::axis(after);
    EXPECT_NEAR(std::abs(axis.y), 1.0f, 1e-3f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(drop->transform().localScale(), glm::vec3(0.0f)) << "the drop hides until a pick-up";
}

TEST_F(CoinLookTest, TouchedCoinPopsAndHidesItsModel) {
    coin->Collect();
    EXPECT_EQ(animator->currentStateName(), "Collect");
    world.Seconds(0.3f);
    EXPECT_NEAR(ModelScale(), 1.3f, 1e-3f) << "grown at the end of the scale-up";
    world.Seconds(0.35f);
    EXPECT_FALSE(model->activeSelf());
}

TEST_F(CoinLookTest, MagnetCoinFliesIntoTheMagnet) {
    engine::GameObject& magnet = world.Object("magnet", glm::vec2(2.0f, 1.0f));
    coin->CollectToPosition(magnet.transform());
    world.Seconds(0.25f);
    EXPECT_NEAR(glm::distance(model->transform().position(), magnet.transform().position()), 0.0f, 1e-3f);
    EXPECT_NEAR(ModelScale(), 0.0f, 1e-3f);
}

TEST_F(CoinLookTest, RestartShowsAFullSizeSpinningModelAgain) {
    coin->Collect();
    world.Seconds(1.0f);
    coin->OnRestart();
    EXPECT_TRUE(model->activeSelf());
    EXPECT_EQ(model->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(model->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // A scale animation left over from before the restart would move the scale away from 1 during
    // this quarter second.
    world.Seconds(0.25f);
    EXPECT_EQ(model->transform().localScale(), glm::vec3(1.0f)) << "the pop must not resume";
    // The glm constructor takes w first, so this is the identity rotation, and the model must have
    // turned away from it.
    EXPECT_GT(std::abs(glm::dot(model->transform().localRotation(), glm::quat(1, 0, 0, 0)) - 1.0f), 0.1f);
}

// The drop starts at a local height of 0.5 and rises by 2, which gives 2.5 after half a second. By
// 1.05 s it is back at 0.5 and shrunk to nothing.
TEST_F(CoinLookTest, DropJumpsUpAndLandsHidden) {
    coin->Collect();
    world.Seconds(0.5f);
    EXPECT_NEAR(drop->transform().localPosition().y, 2.5f, 1e-3f) << "jump height above its start";
    EXPECT_NEAR(drop->transform().localScale().x, 1.0f, 1e-3f);
    world.Seconds(0.55f);
    EXPECT_NEAR(drop->transform().localPosition().y, 0.5f, 1e-3f);
    EXPECT_NEAR(drop->transform().localScale().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace clamber::test
