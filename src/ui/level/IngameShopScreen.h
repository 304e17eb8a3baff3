#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common/ECharacterEffectType.h"
#include "engine/reactive/CompositeDisposable.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IIngameShopScreen.h"
#include "ui/level/ShopEntry.h"

namespace engine {
class Button;
class SceneTemplate;
class Transform;
}  // namespace engine

namespace clamber {

class BoosterCard;
class IAdvertisementService;
class IGameScenesProvider;
class IPaymentService;
class IPopup;
class IPopupMessageService;
class IPopupService;

// The boosters shop of a level: a card per booster, for coins or a video, each opening the booster offer.
// A bought booster lasts for the rest of the run, and the card of a booster that is running is hidden.
class IngameShopScreen : public ABaseScreen, public IIngameShopScreen {
public:
    // Long enough for any run: the effects' countdown caps it.
    static constexpr float kBoughtBoosterTime = 1000000;

    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    void Construct(std::shared_ptr<IAdvertisementService> advertisementService,
                   std::shared_ptr<IPaymentService> paymentService, std::shared_ptr<IPopupService> popupService,
                   std::shared_ptr<IPopupMessageService> popupMessageService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider);

    // Builds the cards, once.
    engine::Task<> InitializeAsync() override;
    engine::Task<> Show(bool instantly) override;

    engine::IObservable<engine::Unit>& OnClose() override;
    void AttachEffects(ICharacterEffects& effects) override;

    const std::map<ECharacterEffectType, BoosterCard*>& cards() const { return _cards; }

private:
    void CreateCard(const ShopEntry& entry);
    void ShowOffer(const ShopEntry& entry, int32_t price);
    bool BuyForCoins(ECharacterEffectType effect, int32_t price);
    engine::Task<> TryToBuyEffectForAd(ECharacterEffectType effect);
    void AddBooster(ECharacterEffectType effect);
    void UpdateCards();
    void HideOfferWhenClosed(IPopup& popup);

    std::shared_ptr<engine::SceneTemplate> _cardTemplate;
    engine::Button* _closeButton = nullptr;
    engine::Transform* _productsContainer = nullptr;
    std::vector<ShopEntry> _shopEntries;

    std::shared_ptr<IAdvertisementService> _advertisementService;
    std::shared_ptr<IPaymentService> _paymentService;
    std::shared_ptr<IPopupService> _popupService;
    std::shared_ptr<IPopupMessageService> _popupMessageService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;

    std::map<ECharacterEffectType, BoosterCard*> _cards;
    ICharacterEffects* _effects = nullptr;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
