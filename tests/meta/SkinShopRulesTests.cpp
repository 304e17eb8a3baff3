/*
 * Tests which skins the shop offers, when stars lock them, and what a purchase changes. Evaluate
 * turns the shop, the unlocks and a star total into one state per offered skin, and Buy acts on
 * such a state through the payment, unlock and skin services. The services share the fixture's
 * serializer, so the saving test can refuse the save of one key and look at both memory and
 * storage afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "engine/core/GameError.h"
#include "meta/ContentUnlockManager.h"
#include "meta/PaymentService.h"
#include "meta/PlayerSkinService.h"
#include "meta/SaveService.h"
#include "meta/SkinShopRules.h"

namespace clamber::testing {
namespace {

using EPurchaseResult = SkinShopRules::EPurchaseResult;

// Holds the services for one test. The shop differs between tests, so the pointer stays null, and
// the skin service unbuilt, until Open is called; StateOf needs that call first.
class SkinShopRulesTest : public ::testing::Test {
protected:
    SkinShopRulesTest() {
        payment.Construct(fixture.serializer);
        unlocks.Construct(fixture.serializer, std::make_shared<SaveService>());
    }

    void Open(const std::vector<ShopEntry>& entries) {
        shop = fixture.MakeShop(entries);
        skins.Construct(fixture.serializer, shop);
    }
    // The state of the entry with this id, as the shop would show it now.
    SkinShopRules::SkinState StateOf(const std::string& id, int32_t totalStars) {
        // Evaluates the whole shop anew on each call, so the state reflects purchases made since
        // the last one.
        for (const SkinShopRules::SkinState& state : SkinShopRules::Evaluate(*shop, unlocks, totalStars)) {
            if (state.entry->Skin()->Id() == id) {
                return state;
            }
        }
        ADD_FAILURE() << id << " is not offered";
        return {};
    }

    EconomyFixture fixture;
    PaymentService payment;
    ContentUnlockManager unlocks;
    PlayerSkinService skins;
    std::shared_ptr<SkinShopDatabase> shop;
};

TEST_F(SkinShopRulesTest, EachRoadmapsRequirementsAddUpInListOrder) {
    // Traced with 10 stars: skin_fox sees 10 and takes 4, leaving 6, so skin_owl with 8 is locked.
    // Skins of Snow and Deep start from the full 10 again. skin_yak needs exactly 10 and is open,
    // so a skin locks only when it needs more than is left.
    Open({{"skin_base"},
          {"skin_fox", 0, 4},
          {"skin_owl", 0, 8},
          {"skin_yak", 0, 10, false, "Snow"},
          {"skin_gift", 0, -5, true},
          {"skin_cat", 0, 2},
          {"skin_eel", 0, 0, false, "Deep"}});
    // Owning a skin doesn't lift its star lock: skin_cat is expected both locked and owned.
    unlocks.Unlock("skin_cat");

    struct Expected {
        std::string id;
        int32_t required;
        int32_t current;
        bool locked;
        bool owned;
    };
    const std::vector<Expected> expected = {
        {"skin_fox", 4, 10, false, false},
        {"skin_owl", 8, 6, true, false},
        {"skin_yak", 10, 10, false, false},
        // A negative requirement is none, and gives no stars back to the skins after it.
        {"skin_gift", 0, 0, false, true},
        // Jungle's budget went below 0 at skin_owl and was raised to 0.
        {"skin_cat", 2, 0, true, true},
        {"skin_eel", 0, 10, false, false},
    };
    std::vector<SkinShopRules::SkinState> states = SkinShopRules::Evaluate(*shop, unlocks, 10);
    ASSERT_EQ(states.size(), expected.size()) << "the base skin is never offered";
    for (size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(states[i].entry->Skin()->Id(), expected[i].id);
        EXPECT_EQ(states[i].requiredStars, expected[i].required);
        EXPECT_EQ(states[i].currentStars, expected[i].current);
        EXPECT_EQ(states[i].starLocked, expected[i].locked);
        EXPECT_EQ(states[i].owned, expected[i].owned);
    }
}

TEST_F(SkinShopRulesTest, BuyingChargesUnlocksAndWearsOrRefusesWithoutChanges) {
    Open({{"skin_base"},
          {"skin_fox", 100},
          {"skin_owl", 300},
          {"skin_yak", 50, 20},
          {"skin_free"},
          {"skin_gift", 999, 0, true}});
    // 200 coins pay for skin_fox at 100 but not for skin_owl at 300. skin_yak at 50 is affordable,
    // so only its 20 stars against the 5 given below can refuse it.
    payment.IncreaseCurrency(ECurrencyType::Coins, 200);

    struct Case {
        std::string id;
        EPurchaseResult result;
        std::string_view term;
        int32_t coinsAfter;
        std::string wornAfter;
    };
    // The order matters, as each case starts from what the last one left. Buying skin_fox again
    // charges nothing but puts it back on after skin_free, and skin_gift is worn without its price
    // of 999 being taken.
    const Case cases[] = {
        {"skin_owl", EPurchaseResult::NotEnoughMoney, "not_enough_money", 200, "skin_base"},
        {"skin_yak", EPurchaseResult::NotEnoughStars, "not_enough_stars", 200, "skin_base"},
        {"skin_fox", EPurchaseResult::Bought, "", 100, "skin_fox"},
        {"skin_free", EPurchaseResult::Bought, "", 100, "skin_free"},
        {"skin_fox", EPurchaseResult::AlreadyOwned, "", 100, "skin_fox"},
        {"skin_gift", EPurchaseResult::AlreadyOwned, "", 100, "skin_gift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        bool ownedBefore = unlocks.IsUnlocked(c.id);
        EPurchaseResult result = SkinShopRules::Buy(StateOf(c.id, 5), payment, unlocks, skins);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(SkinShopRules::RefusalTerm(result), c.term);
        EXPECT_EQ(payment.GetCurrency(ECurrencyType::Coins).Value(), c.coinsAfter);
        EXPECT_EQ(skins.CurrentSkin().Value()->Id(), c.wornAfter);
        bool refused = !c.term.empty();
        // A refusal leaves the unlocks as they were. skin_gift counts as owned without being
        // unlocked, so wearing it must not add it to the list.
        EXPECT_EQ(unlocks.IsUnlocked(c.id), refused ? ownedBefore : c.id != "skin_gift");
    }

    // A state captured before the purchase must not charge a second time.
    SkinShopRules::SkinState stale = StateOf("skin_fox", 5);
    // Undoes the flag by hand to imitate an old state; Buy has to ask the unlocks again instead of
    // relying on it.
    stale.owned = false;
    EXPECT_EQ(SkinShopRules::Buy(stale, payment, unlocks, skins), EPurchaseResult::AlreadyOwned);
    EXPECT_EQ(payment.GetCurrency(ECurrencyType::Coins).Value(), 100);
}

// Refuses one save at a time and so pins the order in Buy: unlock, then pay, then wear. A failure
// keeps the steps before it and none after, so the worst outcome for the player is an owned skin
// that isn't worn yet.
TEST(SkinShopRulesSaving, APurchaseThatCanNotBeSavedNeverTakesCoinsForNothing) {
    struct Case {
        const char* refused;  // the key whose save fails
        int32_t coins;
        bool owned;
    } cases[] = {
        {"BoughtItems", 200, false},
        // Unlocked first, so the payment failing leaves the skin owned and the coins where they were.
        {"Currencies", 200, true},
        {"Skin", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        EconomyFixture fixture;
        PaymentService payment;
        ContentUnlockManager unlocks;
        PlayerSkinService skins;
        payment.Construct(fixture.serializer);
        unlocks.Construct(fixture.serializer, std::make_shared<SaveService>());
        std::shared_ptr<SkinShopDatabase> shop = fixture.MakeShop({{"skin_base"}, {"skin_fox", 100}});
        skins.Construct(fixture.serializer, shop);
        payment.IncreaseCurrency(ECurrencyType::Coins, 200);
        // The base skin isn't offered, so skin_fox is the first state.
        SkinShopRules::SkinState fox = SkinShopRules::Evaluate(*shop, unlocks, 0).at(0);

        // Refused only now, since the coins added above have to be saved first.
        fixture.RefuseSaves(c.refused);
        EXPECT_THROW(SkinShopRules::Buy(fox, payment, unlocks, skins), engine::GameError);
        EXPECT_EQ(payment.GetCurrency(ECurrencyType::Coins).Value(), c.coins);
        // Storage must agree with memory, also after a failed save; entry 1 of the list is the
        // coins.
        EXPECT_EQ(fixture.serializer->Load<PaymentServiceData>("Currencies").Currencies.at(1).Amount, c.coins);
        EXPECT_EQ(unlocks.IsUnlocked("skin_fox"), c.owned);
        EXPECT_EQ(fixture.serializer->Load<ContentUnlockManagerData>("BoughtItems").Items.size(), c.owned ? 1u : 0u);
        EXPECT_EQ(skins.CurrentSkin().Value()->Id(), "skin_base");
        // Holds in all three cases: the first two fail before the skin is worn, and in the third
        // that very save is refused.
        EXPECT_FALSE(fixture.serializer->HasSaved("Skin"));
    }
}

}  // namespace
}  // namespace clamber::testing
