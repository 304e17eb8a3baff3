/*
 * Checks how a reward view composes its text, how a money widget tracks a balance, and how the
 * scene loader rejects designer values out of range. The first two tests load a whole screen scene
 * to get at one widget and leave the screen itself uninitialised. The last one bypasses the
 * catalogue and loads broken fixture files directly.
 */
#include <memory>
#include <string>

#include "LevelUiFakes.h"
#include "LevelUiFixture.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "ui/framework/MoneyDisplayWidget.h"
#include "ui/framework/RewardDisplayView.h"

namespace clamber::testing {
namespace {

using SmallViewsTest = LevelUiTest;

TEST_F(SmallViewsTest, ARewardIsWrittenBetweenItsPrefixAndPostfix) {
    Load<engine::Canvas>("scenes/ui/win_screen");
    auto& view = *Find("win/panel/safe/frame/bonus").GetComponent<RewardDisplayView>();
    // Bound once and read after every case, which works as long as text() returns a reference to
    // the live string; a copy would keep its first value.
    const std::string& shown = TextAt("win/panel/safe/frame/bonus").text();
    struct Case {
        const char* prefix;
        const char* postfix;
        std::shared_ptr<IReward> reward;
        const char* expected;
    };
    // A null reward leaves the number out, while a reward of 0 is still written as "0".
    const Case cases[] = {
        {"Coins: ", "", std::make_shared<Reward>(30), "Coins: 30"},
        {"Coins: ", "", nullptr, "Coins: "},
        {"", "<sprite=0>", std::make_shared<Reward>(7), "7<sprite=0>"},
        {"", "", std::make_shared<Reward>(0), "0"},
    };
    for (const Case& c : cases) {
        // The view carries its state from case to case, so the text is right after the last
        // setter: in the third case SetReward(7) still meets the prefix "Coins: " of the second.
        view.SetReward(c.reward);
        view.SetPrefix(c.prefix);
        view.SetPostfix(c.postfix);
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(SmallViewsTest, TheMoneyWidgetFollowsTheBalanceForItsLifetime) {
    Load<engine::Canvas>("scenes/ui/ingame_shop_screen");
    engine::GameObject& balance = Find("shop/panel/safe/balance");
    // A payment service of the test's own, hiding the fixture's member of the same name, so that
    // the balance starts at a known 120.
    auto payment = std::make_shared<FakePaymentService>(120);
    balance.GetComponent<MoneyDisplayWidget>()->Construct(payment);
    EXPECT_EQ(TextAt("shop/panel/safe/balance/value").text(), "120");
    payment->DecreaseCurrency(ECurrencyType::Coins, 20);
    EXPECT_EQ(TextAt("shop/panel/safe/balance/value").text(), "100");
    // The payment outlives the widget. If the widget's subscription outlasted its scene, the
    // increase below would reach a destroyed object; no expectation follows, so getting past the
    // call is the check.
    content->UnloadScene(handles.back());
    handles.clear();
    payment->IncreaseCurrency(ECurrencyType::Coins, 5);  // nobody listens any more
}

TEST_F(SmallViewsTest, DesignerValuesTheScreensCantShowAreRefusedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"shop_selling_triple_jump",
         "shop: IngameShopScreen._shopEntries[1]._effectType: should be Magnet, Coin2X or Shield: the shop sells only "
         "boosters with a name"},
        {"preview_with_five_stars", "preview: LevelScreenPreview._stars: should be 0 to 3 stars, found 5"},
    };
    for (const auto& [name, problem] : cases) {
        const std::string file = SourcePath(std::string("tests/fixtures/ui_level/") + name + ".json");
        try {
            engine::LoadSceneFile(engine.scenes(), file, name, content);
            ADD_FAILURE() << name << " loaded";
        } catch (const engine::LoadError& error) {
            // The message is expected whole: the file's path, then the object, component and
            // field, then the reason. LoadSceneFile has to throw for this to run, hence the
            // ADD_FAILURE after it.
            EXPECT_EQ(error.what(), file + ": " + problem);
        }
    }
}

}  // namespace
}  // namespace clamber::testing
