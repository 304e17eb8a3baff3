/*
 * Takes the in-level shop through a whole purchase: tap a card, wait for the booster offer, buy
 * for coins or a video, then check balance, effects and card. IngameShopTest runs the shop with a
 * real popup service, so offers need frames to open and close, which OpenOffer and SettlePopups
 * run. The effects object is shared by test and shop: the shop adds bought boosters to it, and the
 * tests read it or change it directly. BuyBoosterPopupTest then loads the offer alone and gives it
 * buy actions of its own.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "LevelUiFakes.h"
#include "LevelUiFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/UiImage.h"
#include "ui/framework/PopupService.h"
#include "ui/framework/PopupsProvider.h"
#include "ui/level/BoosterCard.h"
#include "ui/level/BoosterTerms.h"
#include "ui/level/BuyBoosterPopup.h"
#include "ui/level/IngameShopScreen.h"

namespace clamber::testing {
namespace {

const std::string kOffer = "offer/panel/safe/frame/";

// The shop with its real booster offer popup, shown by a real popup service.
class IngameShopTest : public LevelUiTest {
protected:
    IngameShopScreen& Shown(const std::string& roadmap, int32_t coins) {
        scenes->roadmap = roadmap;
        payment->SetCoins(coins);
        IngameShopScreen& shop = Load<IngameShopScreen>("scenes/ui/ingame_shop_screen");
        auto init = shop.InitializeAsync();
        Finish(init);
        // The effects must be attached before the show, because that is when the shop decides
        // which cards to hide.
        shop.AttachEffects(effects);
        auto show = shop.Show(false);
        Finish(show);
        return shop;
    }

    // A booster without a card makes at() throw, so the test stops there instead of following a
    // missing entry.
    BoosterCard& Card(IngameShopScreen& shop, ECharacterEffectType effect) { return *shop.cards().at(effect); }
    // A card's part by its path under the card; its buy button goes by the booster's name ("buy_magnet").
    engine::GameObject& BuyButton(IngameShopScreen& shop, ECharacterEffectType effect, const std::string& below = "") {
        // For the magnet and "money/value" this gives "buy_magnet/money/value"; with nothing
        // below, it is the button itself.
        const std::string path = "buy_" + BoosterProductName(effect) + (below.empty() ? "" : "/" + below);
        engine::Transform* found = Card(shop, effect).gameObject().transform().Find(path);
        if (found == nullptr) {
            // Throwing names the missing path in the test's output, where a null result would only
            // crash the caller.
            throw std::runtime_error("no " + path + " on the card");
        }
        return found->gameObject();
    }
    // Taps a card's buy button and waits for the offer to be up.
    void OpenOffer(IngameShopScreen& shop, ECharacterEffectType effect) {
        Tap(BuyButton(shop, effect));
        // The popup may need several frames to come up. The limit of 120 turns an offer that never
        // shows into a failure instead of an endless loop.
        for (int frame = 0; frame < 120 && OfferShown() == nullptr; ++frame) {
            engine.RunFrame(kFrame);
        }
        // The popup counts as current before it has settled, so these frames let it finish before
        // a test taps it.
        engine.RunFrames(30, kFrame);
        ASSERT_NE(OfferShown(), nullptr) << "the booster offer shows";
    }
    IPopup* OfferShown() { return popupService->currentPopup(); }
    // Gives a closing popup time to go. Tests that expect the offer to stay run the same frames,
    // so a late close would be caught too.
    void SettlePopups() { engine.RunFrames(30, kFrame); }

    // The shop works on this very object, so a booster a test adds or resets here is what the next
    // show of the shop sees.
    CharacterEffects effects;
};

TEST_F(IngameShopTest, ACardPerBoosterPricedForTheRoadmapOrForAVideo) {
    struct Case {
        const char* roadmap;
        const char* magnet;
        const char* coins;
    };
    for (const Case& c :
         {Case{"Jungle", "150<sprite=0>", "100<sprite=0>"}, Case{"Snow", "250<sprite=0>", "200<sprite=0>"}}) {
        // With no coins at all the cards still have to show their prices: the balance matters only
        // on buying.
        IngameShopScreen& shop = Shown(c.roadmap, 0);
        ASSERT_EQ(shop.cards().size(), 3u);
        auto price = [&](ECharacterEffectType effect) {
            return BuyButton(shop, effect, "money/value").GetComponent<engine::Text>()->text();
        };
        EXPECT_EQ(price(ECharacterEffectType::Magnet), c.magnet) << c.roadmap;
        EXPECT_EQ(price(ECharacterEffectType::Coin2X), c.coins) << c.roadmap;
        EXPECT_TRUE(BuyButton(shop, ECharacterEffectType::Shield, "ad").activeSelf())
            << "the shield is sold for a video";
        EXPECT_FALSE(BuyButton(shop, ECharacterEffectType::Shield, "money").activeSelf());
        // The cards are made at run time, so this checks that they land under the "products"
        // object.
        EXPECT_EQ(Card(shop, ECharacterEffectType::Magnet).gameObject().transform().parent()->gameObject().id(),
                  "products");
        // Both roadmaps load the same scene, so the first shop goes before the second comes.
        content->UnloadScene(handles.back());
        handles.pop_back();
    }
}

TEST_F(IngameShopTest, BuyingForCoinsChargesAddsTheBoosterForTheRunAndHidesItsCard) {
    IngameShopScreen& shop = Shown("Jungle", 500);
    BoosterCard& magnet = Card(shop, ECharacterEffectType::Magnet);
    OpenOffer(shop, ECharacterEffectType::Magnet);
    EXPECT_EQ(TextAt(kOffer + "card/name").text(), "Magnet");
    EXPECT_EQ(TextAt(kOffer + "card/description").text(), "Pulls nearby coins to you");
    EXPECT_EQ(TextAt(kOffer + "card/buy/money/value").text(), "150<sprite=0>");
    EXPECT_EQ(Find(kOffer + "card/image").GetComponent<engine::UiImage>()->sprite(),
              content->Load<engine::Image>("art/ui/booster_magnet").shared());

    Tap(kOffer + "card/buy");
    // 500 - 150 = 350.
    EXPECT_EQ(payment->coins(), 350);
    EXPECT_TRUE(effects.IsEffectActive(ECharacterEffectType::Magnet));
    EXPECT_GE(effects.ActiveEffects()[ECharacterEffectType::Magnet], 1000.0f) << "it lasts for the rest of the run";
    // Checked before SettlePopups, so the card must not wait for the offer to close.
    EXPECT_FALSE(magnet.gameObject().activeSelf()) << "its card goes at once";
    SettlePopups();
    EXPECT_EQ(OfferShown(), nullptr) << "the offer closes";
    EXPECT_TRUE(messages->messages.empty());
}

TEST_F(IngameShopTest, TooFewCoinsShowARedToastAndKeepTheOffer) {
    // One coin short of the 150 that a magnet costs in Jungle.
    IngameShopScreen& shop = Shown("Jungle", 149);
    OpenOffer(shop, ECharacterEffectType::Magnet);
    Tap(kOffer + "card/image");  // the picture buys too
    SettlePopups();
    ASSERT_EQ(messages->messages.size(), 1u);
    EXPECT_EQ(messages->messages[0].first, EPopupMessageType::Red);
    EXPECT_EQ(messages->messages[0].second, "Not enough coins");
    EXPECT_EQ(payment->coins(), 149);
    EXPECT_FALSE(effects.IsEffectActive(ECharacterEffectType::Magnet));
    EXPECT_NE(OfferShown(), nullptr) << "the offer stays";
}

TEST_F(IngameShopTest, AVideoOfferClosesAtOnceAndTheBoosterComesWhenTheVideoCompletes) {
    IngameShopScreen& shop = Shown("Jungle", 0);
    OpenOffer(shop, ECharacterEffectType::Shield);
    EXPECT_TRUE(Find(kOffer + "card/buy/ad").activeSelf());
    Tap(kOffer + "card/buy");
    // The video is still pending while these frames run, so the offer must close without waiting
    // for its result.
    SettlePopups();
    EXPECT_EQ(OfferShown(), nullptr);
    EXPECT_EQ(ads->tags, std::vector<std::string>{"reward"});
    EXPECT_FALSE(effects.IsEffectActive(ECharacterEffectType::Shield)) << "not before the video ends";
    // The offer is gone by now, so the purchase has to complete without it: the effect is added
    // and the card hidden when the video's task ends.
    ads->Finish(AdvertisementStatus::Completed);
    EXPECT_TRUE(effects.IsEffectActive(ECharacterEffectType::Shield));
    EXPECT_FALSE(Card(shop, ECharacterEffectType::Shield).gameObject().activeSelf());
}

TEST_F(IngameShopTest, AVideoThatDoesntCompleteAddsNothing) {
    IngameShopScreen& shop = Shown("Jungle", 0);
    OpenOffer(shop, ECharacterEffectType::Shield);
    Tap(kOffer + "card/buy");
    ads->Finish(AdvertisementStatus::NotLoaded);
    EXPECT_FALSE(effects.IsEffectActive(ECharacterEffectType::Shield));
    // The card stays, so the player can try again.
    EXPECT_TRUE(Card(shop, ECharacterEffectType::Shield).gameObject().activeSelf());
}

TEST_F(IngameShopTest, ACardComesBackInALaterShowOnceItsBoosterIsOver) {
    IngameShopScreen& shop = Shown("Jungle", 0);
    // Added directly rather than bought, so the hiding that follows a purchase plays no part: only
    // the next show can hide this card.
    effects.AddEffectTime(ECharacterEffectType::Coin2X, 5);
    auto hide = shop.Hide(true);
    Finish(hide);
    auto show = shop.Show(true);
    Finish(show);
    EXPECT_FALSE(Card(shop, ECharacterEffectType::Coin2X).gameObject().activeSelf());
    // The booster ends while the shop is up. The card must not pop back in under the player's
    // finger, only at the show after this one.
    effects.ResetAllEffects();
    EXPECT_FALSE(Card(shop, ECharacterEffectType::Coin2X).gameObject().activeSelf()) << "until the next show";
    auto hideAgain = shop.Hide(true);
    Finish(hideAgain);
    auto showAgain = shop.Show(true);
    Finish(showAgain);
    EXPECT_TRUE(Card(shop, ECharacterEffectType::Coin2X).gameObject().activeSelf());
}

TEST_F(IngameShopTest, TheOfferClosesByItsCloseButtonOrATapBesideIt) {
    IngameShopScreen& shop = Shown("Jungle", 500);
    OpenOffer(shop, ECharacterEffectType::Coin2X);
    Tap("offer/panel/safe/frame/close");
    SettlePopups();
    EXPECT_EQ(OfferShown(), nullptr) << "closed by its close button";
    OpenOffer(shop, ECharacterEffectType::Coin2X);
    // A point near the screen's corner, outside the offer's frame.
    TapAt({40, 40});
    SettlePopups();
    EXPECT_EQ(OfferShown(), nullptr) << "closed by a tap beside it";
    EXPECT_EQ(payment->coins(), 500) << "closing buys nothing";
    // Counted only from here on, after both offers have closed, so the single event belongs to the
    // shop's own close button.
    auto closes = Count(shop.OnClose());
    Tap("shop/panel/safe/frame/close");
    EXPECT_EQ(*closes, 1);
}

// The offer by itself: a buy that fails keeps it, one without an action does nothing.
class BuyBoosterPopupTest : public LevelUiTest {
protected:
    // No popup service here: the test initializes and shows the popup itself and learns of its
    // closing through OnClosed.
    BuyBoosterPopupTest() : popup(Load<BuyBoosterPopup>("scenes/popups/buy_booster_popup")) {
        auto init = popup.InitializeAsync();
        Finish(init);
        auto show = popup.Show();
        Finish(show);
    }
    BuyBoosterPopup& popup;
};

TEST_F(BuyBoosterPopupTest, ClosesOnlyWhenTheBuyActionSucceeds) {
    auto closes = Count(popup.OnClosed());
    auto sprite = content->Load<engine::Image>("art/ui/booster_shield").shared();
    // The last argument is an empty action, so the popup has to check it before calling.
    popup.SetupPopup(250, sprite, "Shield", "Survive one hit", {});
    EXPECT_EQ(TextAt(kOffer + "card/buy/money/value").text(), "250<sprite=0>");
    EXPECT_TRUE(Find(kOffer + "card/buy/money").activeSelf());
    EXPECT_FALSE(Find(kOffer + "card/buy/ad").activeSelf());
    Tap(kOffer + "card/buy");
    EXPECT_EQ(*closes, 0) << "no action: nothing happens";

    int bought = 0;
    bool succeed = false;
    // The same popup is set up again, which must swap the price for the video mark. The action
    // captures both variables by reference, so changing succeed below alters its result without
    // another setup.
    popup.SetupPopupForAd(sprite, "Shield", "Survive one hit", [&] {
        ++bought;
        return succeed;
    });
    EXPECT_TRUE(Find(kOffer + "card/buy/ad").activeSelf());
    EXPECT_FALSE(Find(kOffer + "card/buy/money").activeSelf());
    Tap(kOffer + "card/buy");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(*closes, 0) << "a failed buy keeps the offer";
    // The popup stayed open after the failed buy, so the same button and action serve for the
    // second try.
    succeed = true;
    Tap(kOffer + "card/buy");
    EXPECT_EQ(*closes, 1);
}

}  // namespace
}  // namespace clamber::testing
