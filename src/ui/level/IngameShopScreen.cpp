/*
 * Builds one card per shop entry, and a press on a card's buy button opens an offer that ends in a
 * coin payment or a rewarded video. Both ways meet in AddBooster and UpdateCards, which extend the
 * effect and hide the cards of running boosters. Construct has to come before InitializeAsync,
 * because pricing a card reads the roadmap, and AttachEffects before Show, because the cards'
 * visibility depends on the effects. Offers and videos can outlast the shop, so their callbacks
 * hold a Ref and test it before touching the shop.
 */
#include "ui/level/IngameShopScreen.h"

#include "common/AdvertisementStatus.h"
#include "common/ECurrencyType.h"
#include "common/ICharacterEffects.h"
#include "common/IGameScenesProvider.h"
#include "common/IPaymentService.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"
#include "engine/localization/Localization.h"
#include "engine/reactive/ObservableOperators.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "platform/IAdvertisementService.h"
#include "ui/framework/IBuyBoosterPopup.h"
#include "ui/framework/IPopupMessageService.h"
#include "ui/framework/IPopupService.h"
#include "ui/level/BoosterCard.h"
#include "ui/level/BoosterTerms.h"

namespace clamber {

void IngameShopScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_cardTemplate", _cardTemplate);
    binder.Field("_closeButton", _closeButton);
    binder.Field("_productsContainer", _productsContainer);
    binder.Field("_shopEntries", _shopEntries);
}

void IngameShopScreen::Construct(std::shared_ptr<IAdvertisementService> advertisementService,
                                 std::shared_ptr<IPaymentService> paymentService,
                                 std::shared_ptr<IPopupService> popupService,
                                 std::shared_ptr<IPopupMessageService> popupMessageService,
                                 std::shared_ptr<IGameScenesProvider> gameScenesProvider) {
    _advertisementService = std::move(advertisementService);
    _paymentService = std::move(paymentService);
    _popupService = std::move(popupService);
    _popupMessageService = std::move(popupMessageService);
    _gameScenesProvider = std::move(gameScenesProvider);
}

// The card subscriptions capture a bare this, so they have to end with the shop; a later click
// would otherwise call into a destroyed object.
void IngameShopScreen::OnDestroy() {
    _subscriptions.Dispose();
}

engine::Task<> IngameShopScreen::InitializeAsync() {
    co_await ABaseScreen::InitializeAsync();
    for (const ShopEntry& entry : _shopEntries) {
        CreateCard(entry);
    }
}

engine::Task<> IngameShopScreen::Show(bool instantly) {
    // The shop can be destroyed while the base class is still showing it, so the Ref is tested
    // before the cards are touched. They are refreshed on every show because boosters may start or
    // run out while the shop is hidden.
    engine::Ref<IngameShopScreen> self(this);
    co_await ABaseScreen::Show(instantly);
    if (self) {
        UpdateCards();
    }
}

engine::IObservable<engine::Unit>& IngameShopScreen::OnClose() {
    return _closeButton->OnClick();
}

// Keeps a pointer without owning it: the effects must outlive their use by the shop, or be
// replaced by another call.
void IngameShopScreen::AttachEffects(ICharacterEffects& effects) {
    _effects = &effects;
}

void IngameShopScreen::CreateCard(const ShopEntry& entry) {
    engine::GameObject& copy = engine::Instantiate(*_cardTemplate, _productsContainer);
    copy.transform().SetLocalScale(glm::vec3(1));
    auto* card = copy.GetComponent<BoosterCard>();
    // The component is looked up on the root of the copy, so a template with its BoosterCard
    // deeper down stops here with an error naming the shop object and the template file.
    if (card == nullptr) {
        throw engine::GameError("IngameShopScreen " + gameObject().name() + ": _cardTemplate " + _cardTemplate->file() +
                                " has no BoosterCard on its root");
    }
    // The effect is the key, so each effect should have one entry: a second card for it would take
    // over the key, and UpdateCards would no longer reach the first.
    _cards[entry.EffectType()] = card;
    card->SetSprite(entry.Sprite());
    engine::Localization& localization = engine::Localization::Current();
    card->SetName(localization.Translate(BoosterNameTerm(entry.EffectType())));
    card->NameAfter(BoosterProductName(entry.EffectType()));
    card->SetDescription(localization.Translate(BoosterDescriptionTerm(entry.EffectType())));
    int32_t price = 0;
    if (entry.AdPrice()) {
        card->SetAdPrice();
    } else {
        // The price is fixed when the card is built. With a Price of 150 and a SnowPrice of 200, a
        // card built on the "Snow" roadmap shows 200, and the same 200 is captured below for the
        // offer. An ad entry leaves it at 0, which its offer doesn't use.
        price = _gameScenesProvider->CurrentRoadmap() == "Snow" ? entry.SnowPrice() : entry.Price();
        card->SetPrice(price);
    }
    _subscriptions.Add(
        card->OnBuyButton().Subscribe([this, entry, price](const engine::Unit&) { ShowOffer(entry, price); }));
}

void IngameShopScreen::ShowOffer(const ShopEntry& entry, int32_t price) {
    engine::Localization& localization = engine::Localization::Current();
    std::string name = localization.Translate(BoosterNameTerm(entry.EffectType()));
    std::string text = localization.Translate(BoosterDescriptionTerm(entry.EffectType()));
    const ECharacterEffectType effect = entry.EffectType();
    // The offer lives in a scene of its own: it reaches the shop only while the shop is there.
    engine::Ref<IngameShopScreen> self(this);
    // The setup captures copies of the entry's values and not the entry itself, since the popup
    // may ask for them after this method has returned.
    std::function<void(IBuyBoosterPopup&)> setup;
    if (entry.AdPrice()) {
        setup = [self, effect, sprite = entry.Sprite(), name, text](IBuyBoosterPopup& popup) {
            // The callback returns true as soon as the video is requested, without waiting for its
            // outcome; the booster is granted later, in TryToBuyEffectForAd.
            popup.SetupPopupForAd(sprite, name, text, [self, effect] {
                if (self) {
                    self->TryToBuyEffectForAd(effect).Forget();
                }
                return true;
            });
            if (self) {
                self->HideOfferWhenClosed(popup);
            }
        };
    } else {
        setup = [self, effect, price, sprite = entry.Sprite(), name, text](IBuyBoosterPopup& popup) {
            // Here the result is that of the payment itself: false when the coins fall short, and
            // also when the shop is gone, in which case nothing is charged.
            popup.SetupPopup(price, sprite, name, text,
                             [self, effect, price] { return self && self->BuyForCoins(effect, price); });
            if (self) {
                self->HideOfferWhenClosed(popup);
            }
        };
    }
    _popupService->ShowPopup<IBuyBoosterPopup>(std::move(setup)).Forget();
}

// First lets a single close event through, so one offer leads to one hide. The callback holds the
// popup service and not the shop.
void IngameShopScreen::HideOfferWhenClosed(IPopup& popup) {
    std::shared_ptr<IPopupService> popupService = _popupService;
    _subscriptions.Add(engine::First(popup.OnClosed()).Subscribe([popupService](const engine::Unit&) {
        popupService->HideCurrentPopup().Forget();
    }));
}

bool IngameShopScreen::BuyForCoins(ECharacterEffectType effect, int32_t price) {
    // A balance equal to the price is enough: 150 coins buy a booster for 150 and leave 0, while
    // 149 bring up the message and change nothing.
    if (_paymentService->GetCurrency(ECurrencyType::Coins).Value() < price) {
        _popupMessageService
            ->ShowMessage(EPopupMessageType::Red, engine::Localization::Current().Translate("not_enough_money"))
            .Forget();
        return false;
    }
    _paymentService->DecreaseCurrency(ECurrencyType::Coins, price);
    AddBooster(effect);
    UpdateCards();
    return true;
}

// Only a completed video earns the booster; with another status the method ends without a change.
// The shop may disappear during the wait, hence the Ref.
engine::Task<> IngameShopScreen::TryToBuyEffectForAd(ECharacterEffectType effect) {
    engine::Ref<IngameShopScreen> self(this);
    AdvertisementStatus status = co_await _advertisementService->ShowRewardedAsync("reward");
    if (self && status == AdvertisementStatus::Completed) {
        AddBooster(effect);
        UpdateCards();
    }
}

void IngameShopScreen::AddBooster(ECharacterEffectType effect) {
    if (_effects != nullptr) {
        _effects->AddEffectTime(effect, kBoughtBoosterTime);
    }
}

// Works from the current state of the effects, so it can be called repeatedly: a running booster's
// card is hidden, and the others are shown again. Without attached effects the cards stay as they
// are.
void IngameShopScreen::UpdateCards() {
    if (_effects == nullptr) {
        return;
    }
    for (const auto& [effect, card] : _cards) {
        card->gameObject().SetActive(!_effects->IsEffectActive(effect));
    }
}

}  // namespace clamber
