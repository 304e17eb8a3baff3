/*
 * Drives the shop screen by tapping cards and the action button, then checks the worn skin, the
 * parts shown on the cards, the wallet, the owned list and the toasts. A tap on an unowned skin
 * only previews it, buying makes it owned and worn, and taking it off returns to the base skin.
 * Tests go through OpenShop, which also fetches the services they inspect. Stars come from a fake
 * whose total a test sets directly, while coins go through the real wallet.
 */
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "meta/BinarySerializer.h"
#include "meta/ContentUnlockManager.h"
#include "meta/ContentUnlockManagerData.h"
#include "meta/PaymentService.h"
#include "meta/PlayerSkinService.h"
#include "meta/SaveService.h"
#include "support/TemporaryFolder.h"
#include "ui/menu/CardProduct.h"
#include "ui/menu/ShopScreen.h"

namespace clamber::testing {
namespace {

// The shop over the game's skin database and the real wallet, owned list and skin service, saving into a fresh
// folder. In the database: mint costs 150 coins and no stars, berry 250 coins and 3 stars.
class ShopScreenTest : public MenuTest {
protected:
    ShopScreenTest() {
        // Also kept in a member, because tests count and look up skins in the same database the
        // shop is given.
        database = content->Load<SkinShopDatabase>("data/skins/skin_database").shared();
        services.RegisterInstance<BinarySerializer>(serializer);
        services.RegisterInstance<ISaveService>(std::make_shared<SaveService>());
        services.RegisterInstance<SkinShopDatabase>(database);
        // Singletons, so the wallet a test fills is the one the screen spends from; the same goes
        // for the owned list and the skin service.
        services.Register<PaymentService>(engine::Lifetime::Singleton).As<IPaymentService>();
        services.Register<ContentUnlockManager>(engine::Lifetime::Singleton).As<IContentUnlockManager>();
        services.Register<PlayerSkinService>(engine::Lifetime::Singleton).As<IPlayerSkinService>();
        services.RegisterInstance<ILevelsStatusService>(levels);
        services.RegisterInstance<IPopupMessageService>(messages);
    }

    // The payment, unlocks and skins members are null until this has run, so a test must call it
    // before using them or Worn.
    ShopScreen& OpenShop() {
        Scope();
        payment = scope->Resolve<IPaymentService>();
        unlocks = scope->Resolve<IContentUnlockManager>();
        skins = scope->Resolve<IPlayerSkinService>();
        return Open<ShopScreen>("scenes/ui/shop_screen");
    }

    // Throws instead of returning null, so a wrong id fails with its name in the message. The base
    // skin has no card, so asking for "skin_base" throws too.
    CardProduct& Card(ShopScreen& shop, const std::string& id) {
        CardProduct* card = shop.CardOf(id);
        if (card == nullptr) {
            throw std::runtime_error("no card for " + id);
        }
        return *card;
    }
    void Tap(ShopScreen& shop, const std::string& id) { Card(shop, id).button().Click(); }

    // The action button on show: "buy", "put_on", "take_off", or "" when none is.
    std::string Action() {
        std::string shown;
        for (const char* id : {"buy", "put_on", "take_off"}) {
            if (Find(std::string("screen/panel/safe/") + id).activeSelf()) {
                // Two buttons on show give a joined text such as "buy and take_off", which fails a
                // comparison with either name alone.
                shown += shown.empty() ? id : std::string(" and ") + id;
            }
        }
        return shown;
    }
    // Needs exactly one action button on show, since the text from Action becomes the last part of
    // the path.
    void PressAction() { Click("screen/panel/safe/" + Action()); }

    // Asks the skin service, not the cards, so a preview counts as well: after one tap on unowned
    // mint this gives "skin_mint".
    std::string Worn() { return skins->CurrentSkin().Value()->Id(); }
    // Looks through the card's direct children only, and at the part's own active flag. An id that
    // isn't among them gives false, just like a hidden part, whereas Part throws.
    static bool Shows(CardProduct& card, const char* id) {
        for (engine::Transform* child : card.gameObject().transform().children()) {
            if (child->gameObject().id() == id) {
                return child->gameObject().activeSelf();
            }
        }
        return false;
    }
    // A component of the card's part with this id.
    template <class C>
    static C& Part(CardProduct& card, const char* id) {
        for (engine::Transform* child : card.gameObject().transform().children()) {
            if (child->gameObject().id() == id) {
                return *child->gameObject().GetComponent<C>();
            }
        }
        throw std::runtime_error(std::string("no part ") + id);
    }
    std::string PriceOf(ShopScreen& shop, const std::string& id) {
        return Part<engine::Text>(Card(shop, id), "price").text();
    }

    // Must stay above the serializer: members are initialised in the order they are declared, and
    // the serializer takes this folder's path.
    TemporaryFolder folder;
    std::shared_ptr<BinarySerializer> serializer = std::make_shared<BinarySerializer>(folder.path());
    std::shared_ptr<SkinShopDatabase> database;
    std::shared_ptr<FakeLevelsStatusService> levels = std::make_shared<FakeLevelsStatusService>();
    std::shared_ptr<FakePopupMessageService> messages = std::make_shared<FakePopupMessageService>();
    std::shared_ptr<IPaymentService> payment;
    std::shared_ptr<IContentUnlockManager> unlocks;
    std::shared_ptr<IPlayerSkinService> skins;
};

TEST_F(ShopScreenTest, AFreshInstallWearsTheBaseSkinWithNothingSelected) {
    ShopScreen& shop = OpenShop();
    EXPECT_EQ(shop.products().size(), database->GetAll().size() - 1) << "every skin but the base one";
    EXPECT_EQ(shop.CardOf("skin_base"), nullptr);
    for (CardProduct* card : shop.products()) {
        EXPECT_FALSE(Shows(*card, "worn"));
        EXPECT_FALSE(Shows(*card, "selection"));
    }
    EXPECT_EQ(shop.selected(), nullptr);
    EXPECT_EQ(Action(), "");
}

TEST_F(ShopScreenTest, CardsShowTheirPriceOrTheStarsTheyStillNeed) {
    // Set before the shop opens, and between the two cases: enough for mint, which needs no stars,
    // but short of berry's three.
    levels->totalStars = 1;
    ShopScreen& shop = OpenShop();
    EXPECT_EQ(Card(shop, "skin_mint").CurrentStars(), 0);
    EXPECT_EQ(PriceOf(shop, "skin_mint"), "150<sprite=0>");
    EXPECT_FALSE(Card(shop, "skin_mint").lockedWithStars());

    CardProduct& berry = Card(shop, "skin_berry");
    EXPECT_TRUE(berry.lockedWithStars());
    EXPECT_EQ(PriceOf(shop, "skin_berry"), "") << "no price while stars are missing";
    EXPECT_EQ(Part<engine::Text>(berry, "stars").text(), "3<sprite=1>");
    // One star of three is held, so two thirds are missing and the fill is about 0.667. The
    // tolerance allows for float rounding.
    EXPECT_NEAR(Part<engine::UiImage>(berry, "shade").fillAmount(), 1.0f - 1.0f / 3.0f, 1e-5f)
        << "the shade covers the share of stars missing";
}

TEST_F(ShopScreenTest, TappingAnUnownedSkinPreviewsItAndTappingAgainPutsItBack) {
    ShopScreen& shop = OpenShop();
    Tap(shop, "skin_mint");
    EXPECT_EQ(Worn(), "skin_mint") << "previewed on the character";
    EXPECT_TRUE(Shows(Card(shop, "skin_mint"), "selection"));
    EXPECT_FALSE(Shows(Card(shop, "skin_mint"), "worn")) << "a preview is not worn";
    EXPECT_EQ(Action(), "buy");

    Tap(shop, "skin_mint");
    EXPECT_EQ(Worn(), "skin_base");
    EXPECT_EQ(shop.selected(), nullptr);
    EXPECT_EQ(Action(), "");
}

TEST_F(ShopScreenTest, BuyingWithExactlyThePriceSpendsItAllAndWearsTheSkin) {
    ShopScreen& shop = OpenShop();
    payment->IncreaseCurrency(ECurrencyType::Coins, 150);
    // A reference to the label's own string, not a copy, so the same variable reads the new
    // balance after the purchase without finding the label again.
    const std::string& balance = Find("screen/panel/safe/coins/text").GetComponent<engine::Text>()->text();
    EXPECT_EQ(balance, "150<sprite=0>");
    Tap(shop, "skin_mint");
    PressAction();
    EXPECT_EQ(payment->GetCurrency(ECurrencyType::Coins).Value(), 0);
    EXPECT_EQ(balance, "0<sprite=0>") << "the balance follows the wallet";
    EXPECT_TRUE(unlocks->IsUnlocked("skin_mint"));
    // Loaded back through the serializer, so the purchase must have been saved by the time the
    // press returns, with no separate save call.
    auto owned = serializer->Load<ContentUnlockManagerData>(ContentUnlockManager::Filename);
    EXPECT_EQ(owned.Items, std::vector<std::string>{"skin_mint"}) << "written to BoughtItems";
    EXPECT_EQ(Worn(), "skin_mint");
    EXPECT_TRUE(Shows(Card(shop, "skin_mint"), "worn"));
    EXPECT_EQ(PriceOf(shop, "skin_mint"), "") << "an owned skin has no price";
    EXPECT_EQ(Action(), "take_off") << "the selection stays";
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(ShopScreenTest, TakingOffPutsTheBaseSkinOn) {
    ShopScreen& shop = OpenShop();
    // Unlocked directly, without coins, so the first tap already meets an owned skin.
    unlocks->Unlock("skin_mint");
    Tap(shop, "skin_mint");
    EXPECT_EQ(Worn(), "skin_mint") << "an owned skin is put on at once";
    EXPECT_EQ(Action(), "take_off");
    PressAction();
    EXPECT_EQ(Worn(), "skin_base");
    EXPECT_EQ(shop.selected(), nullptr);
    EXPECT_EQ(Action(), "");
    EXPECT_FALSE(Shows(Card(shop, "skin_mint"), "worn"));
}

TEST_F(ShopScreenTest, RefusalsAreRedToastsThatChangeNothing) {
    // Exactly what berry needs, so its card can be selected; the total drops only after the
    // preview.
    levels->totalStars = 3;
    ShopScreen& shop = OpenShop();
    // One coin short of mint's 150, the other side of the limit from the test that buys with
    // exactly 150.
    payment->IncreaseCurrency(ECurrencyType::Coins, 149);
    Tap(shop, "skin_mint");
    PressAction();
    Tap(shop, "skin_berry");
    EXPECT_EQ(Worn(), "skin_berry") << "berry's three stars are there: it can be looked at";
    // Lowered between the tap and the press, so the purchase has to check the stars again. The 149
    // coins are short of berry's 250 too, yet the toast is about stars, so stars are checked
    // before coins.
    levels->totalStars = 2;
    PressAction();
    const std::vector<std::pair<EPopupMessageType, std::string>> expected = {
        {EPopupMessageType::Red, "Not enough coins"}, {EPopupMessageType::Red, "Not enough stars"}};
    EXPECT_EQ(messages->messages, expected);
    EXPECT_EQ(payment->GetCurrency(ECurrencyType::Coins).Value(), 149);
    EXPECT_FALSE(unlocks->IsUnlocked("skin_mint"));
    EXPECT_FALSE(unlocks->IsUnlocked("skin_berry"));
}

TEST_F(ShopScreenTest, AStarLockedCardCantBeSelected) {
    ShopScreen& shop = OpenShop();
    // The star total is left as the fake starts with it, which has to be below berry's three for
    // the card to be locked.
    Tap(shop, "skin_berry");
    EXPECT_EQ(shop.selected(), nullptr);
    EXPECT_EQ(Worn(), "skin_base");
    EXPECT_EQ(Action(), "");
}

TEST_F(ShopScreenTest, LeavingWhilePreviewingReturnsToTheWornSkin) {
    ShopScreen& shop = OpenShop();
    Tap(shop, "skin_mint");
    // Mint was never bought, so hiding has to drop the preview and go back to the base skin.
    Finish(shop.Hide(false));
    EXPECT_EQ(Worn(), "skin_base");
}

TEST_F(ShopScreenTest, TheWornSkinStartsSelected) {
    // The skin must be owned and worn before the screen is opened, so the services are resolved
    // from the scope here, while the members are still null. The return type is spelled out
    // because a deduced one would drop the reference and try to copy the screen.
    ShopScreen& shop = [&]() -> ShopScreen& {
        Scope().Resolve<IContentUnlockManager>()->Unlock("skin_tiger");
        scope->Resolve<IPlayerSkinService>()->SetSkin(database->GetSkin("skin_tiger").Skin());
        return OpenShop();
    }();
    EXPECT_TRUE(Shows(Card(shop, "skin_tiger"), "worn"));
    EXPECT_TRUE(Shows(Card(shop, "skin_tiger"), "selection"));
    EXPECT_EQ(Action(), "take_off");
}

}  // namespace
}  // namespace clamber::testing
