/*
 * Checks the bookkeeping of effect times: adding, setting, counting down, resetting and copying to
 * another character. A time above zero runs down in Tick, zero means spent, and a negative time
 * stays active without running down. The fixture subscribes to two streams, the booster
 * announcements and the replaced values of the effect map, so tests can tell which operations
 * announce and which entries were rewritten. Opposite effects cancel each other when one is given,
 * but not when times are copied.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "player/CharacterEffects.h"

namespace clamber {
namespace {

using E = ECharacterEffectType;

struct Replace {
    E key;
    float oldValue;
    float newValue;
    // Compares the floats exactly, which holds for the whole seconds recorded here.
    bool operator==(const Replace&) const = default;
};

// Effects with every announcement and replacement recorded.
class CharacterEffectsTest : public ::testing::Test {
protected:
    CharacterEffectsTest() {
        _boosterSub = effects.AddedBooster().Subscribe([this](const auto& added) { boosters.push_back(added); });
        _replaceSub = effects.ActiveEffects().ObserveReplace().Subscribe([this](const auto& e) {
            replaces.push_back({e.key, e.oldValue, e.newValue});
        });
    }

    // Throws for an effect that has no key yet, so a test must give the effect first.
    float TimeOf(E effect) { return effects.ActiveEffects()[effect]; }

    CharacterEffects effects;
    std::vector<std::pair<E, float>> boosters;
    std::vector<Replace> replaces;

private:
    // Declared last and therefore destroyed first, before the lists their callbacks write to and
    // the effects they listen to.
    engine::Disposable _boosterSub;
    engine::Disposable _replaceSub;
};

TEST_F(CharacterEffectsTest, AddingAccumulatesAndAnnouncesTheNewTotal) {
    effects.AddEffectTime(E::Magnet, 5);
    effects.AddEffectTime(E::Magnet, 5);

    EXPECT_FLOAT_EQ(TimeOf(E::Magnet), 10);
    EXPECT_EQ(boosters, (std::vector<std::pair<E, float>>{{E::Magnet, 5}, {E::Magnet, 10}}));
    // The first 5 creates the key and is no replacement; the second turns 5 into 10 and is
    // recorded. The announcements carry the totals 5 and 10, not the amounts added.
    EXPECT_EQ(replaces, (std::vector<Replace>{{E::Magnet, 5, 10}}));
}

TEST_F(CharacterEffectsTest, SettingReplacesWithoutAnnouncing) {
    effects.AddEffectTime(E::Shield, 5);
    effects.SetEffectTime(E::Shield, 2);

    EXPECT_FLOAT_EQ(TimeOf(E::Shield), 2);
    EXPECT_EQ(boosters.size(), 1u) << "only additions go to the HUD";
}

// Giving an effect zeroes its opposite (adding the opposite's key if needed), in both directions of each pair,
// whether the time is added or set; unrelated effects are untouched.
struct ConflictCase {
    E given;
    E opposite;
};

class ConflictTest : public ::testing::TestWithParam<ConflictCase> {};

TEST_P(ConflictTest, GivingAnEffectZeroesItsOpposite) {
    const auto [given, opposite] = GetParam();
    // A new set of effects for each way of giving, so the second round doesn't start from the
    // times of the first.
    for (bool viaAdd : {true, false}) {
        CharacterEffects effects;
        effects.AddEffectTime(opposite, 3);
        // Belongs to neither pair and must keep its 4 seconds.
        effects.AddEffectTime(E::Magnet, 4);
        if (viaAdd) {
            effects.AddEffectTime(given, 5);
        } else {
            effects.SetEffectTime(given, 5);
        }
        EXPECT_FALSE(effects.IsEffectActive(opposite)) << (viaAdd ? "add" : "set");
        EXPECT_FLOAT_EQ(effects.ActiveEffects()[opposite], 0);
        EXPECT_FLOAT_EQ(effects.ActiveEffects()[given], 5);
        EXPECT_FLOAT_EQ(effects.ActiveEffects()[E::Magnet], 4);
    }

    // Here the opposite was not given before, so its key can only come from giving the effect.
    CharacterEffects fresh;
    fresh.AddEffectTime(given, 1);
    EXPECT_TRUE(fresh.ActiveEffects().ContainsKey(opposite)) << "the opposite's key is added with 0";
}

INSTANTIATE_TEST_SUITE_P(Pairs, ConflictTest,
                         ::testing::Values(ConflictCase{E::Slow, E::SpeedUp}, ConflictCase{E::SpeedUp, E::Slow},
                                           ConflictCase{E::HighJump, E::ShortJump},
                                           ConflictCase{E::ShortJump, E::HighJump}));

// Zero and a missing key both count as inactive, while any other time tried here, 0.01 or -1,
// counts as active.
TEST_F(CharacterEffectsTest, ActivityFollowsTheSignOfTheTime) {
    EXPECT_FALSE(effects.IsEffectActive(E::X3Jump)) << "never given";
    effects.SetEffectTime(E::X3Jump, 0);
    EXPECT_FALSE(effects.IsEffectActive(E::X3Jump)) << "spent";
    effects.SetEffectTime(E::X3Jump, 0.01f);
    EXPECT_TRUE(effects.IsEffectActive(E::X3Jump));
    effects.SetEffectTime(E::X3Jump, -1);
    EXPECT_TRUE(effects.IsEffectActive(E::X3Jump)) << "negative means for good";
}

TEST_F(CharacterEffectsTest, CountdownStopsAtZeroAndSkipsNegativeAndSpentTimes) {
    effects.SetEffectTime(E::Magnet, 0.05f);
    effects.SetEffectTime(E::Shield, -1);
    effects.SetEffectTime(E::Coin2X, 0);
    // Drops what the setup may have recorded, so the count at the end covers the ticks alone.
    replaces.clear();

    effects.Tick(0.03f);
    EXPECT_NEAR(TimeOf(E::Magnet), 0.02f, 1e-6f);
    effects.Tick(0.03f);
    EXPECT_FLOAT_EQ(TimeOf(E::Magnet), 0) << "clamped, never negative";
    // Magnet goes from 0.05 to 0.02, then to 0 instead of -0.01. This third tick finds it spent
    // and must not write again, which leaves two replacements.
    effects.Tick(0.03f);

    EXPECT_FLOAT_EQ(TimeOf(E::Shield), -1);
    EXPECT_FLOAT_EQ(TimeOf(E::Coin2X), 0);
    EXPECT_EQ(replaces.size(), 2u) << "only running effects are rewritten";
}

TEST_F(CharacterEffectsTest, CountdownCapsHugeTimesThenCountsDown) {
    effects.SetEffectTime(E::Shield, 50000);
    effects.Tick(1);
    // The first tick ends exactly at the cap and not one second below it, so the cap is applied to
    // the time already counted down.
    EXPECT_FLOAT_EQ(TimeOf(E::Shield), CharacterEffects::kMaxSeconds);
    effects.Tick(1);
    EXPECT_FLOAT_EQ(TimeOf(E::Shield), CharacterEffects::kMaxSeconds - 1);
}

TEST_F(CharacterEffectsTest, ResetSpendsEveryEffectButKeepsTheKeys) {
    effects.AddEffectTime(E::Magnet, 5);
    effects.SetEffectTime(E::Shield, -1);
    effects.AddEffectTime(E::Slow, 2);  // also adds SpeedUp with 0

    effects.ResetAllEffects();

    // The keys are Magnet, Shield, Slow and the SpeedUp that came with Slow. Shield drops to 0 as
    // well, though counting down would have left it at -1.
    EXPECT_EQ(effects.ActiveEffects().Count(), 4u);
    for (const auto& [effect, seconds] : effects.ActiveEffects()) {
        EXPECT_FLOAT_EQ(seconds, 0) << engine::EnumToString(effect);
        EXPECT_FALSE(effects.IsEffectActive(effect)) << engine::EnumToString(effect);
    }
}

TEST(CharacterEffectsCopyTest, CopyTakesOverEveryTimeWithoutCancellingCarriedEffects) {
    CharacterEffects previous;
    previous.AddEffectTime(E::Magnet, 4);
    previous.SetEffectTime(E::Shield, -1);
    previous.AddEffectTime(E::SpeedUp, 3);   // Slow comes along with 0
    previous.AddEffectTime(E::HighJump, 6);  // and ShortJump with 0

    CharacterEffects next;
    // Gives the target a running effect whose opposite runs in the source, the case where copied
    // times and the cancelling rule could clash.
    next.AddEffectTime(E::Slow, 9);
    next.AddEffectTime(E::X3Jump, 2);
    int announced = 0;
    // Subscribed after the two additions above, so the counter sees the copying alone.
    auto sub = next.AddedBooster().Subscribe([&](const auto&) { ++announced; });

    next.CopyEffectsFrom(previous);

    EXPECT_FLOAT_EQ(next.ActiveEffects()[E::Magnet], 4);
    EXPECT_FLOAT_EQ(next.ActiveEffects()[E::Shield], -1);
    EXPECT_FLOAT_EQ(next.ActiveEffects()[E::SpeedUp], 3) << "the spent Slow that came with it must not cancel it";
    EXPECT_FLOAT_EQ(next.ActiveEffects()[E::HighJump], 6);
    EXPECT_FLOAT_EQ(next.ActiveEffects()[E::Slow], 0) << "the source's spent opposite replaces the running one";
    EXPECT_FLOAT_EQ(next.ActiveEffects()[E::X3Jump], 2) << "effects the source lacks are kept";
    EXPECT_EQ(announced, 0) << "copying is not a new booster";
}

// Source and target are the same map here, so copying must neither lose the entry nor add its time
// twice.
TEST(CharacterEffectsCopyTest, CopyingFromItselfChangesNothing) {
    CharacterEffects effects;
    effects.AddEffectTime(E::Magnet, 4);
    effects.CopyEffectsFrom(effects);
    EXPECT_FLOAT_EQ(effects.ActiveEffects()[E::Magnet], 4);
}

// Unlike std::map, indexing creates no entry. IsEffectActive answers false for such an effect and
// is the way to ask without knowing the key.
TEST(ActiveEffectsViewTest, IndexingAMissingEffectThrows) {
    CharacterEffects effects;
    EXPECT_THROW(effects.ActiveEffects()[E::Coin2X], engine::GameError);
}

}  // namespace
}  // namespace clamber
