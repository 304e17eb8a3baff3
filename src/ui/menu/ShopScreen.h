#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/state_machine/DisposablesCache.h"
#include "engine/reactive/Subject.h"
#include "meta/SkinShopDatabase.h"
#include "meta/SkinShopRules.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/IShopScreen.h"

namespace engine {
class Button;
class SceneTemplate;
class Transform;
}  // namespace engine

namespace clamber {

class CardProduct;
class IContentUnlockManager;
class ILevelsStatusService;
class IPaymentService;
class IPlayerSkinService;
class IPopupMessageService;

// The skin shop: a card for every skin after the base one. Tapping a card selects it: an owned skin is put on at
// once, any other is previewed on the character. One action button buys, puts on or takes off the selection.
// Refusals (stars or coins short) are red toasts and change nothing.
class ShopScreen : public ABaseScreen, public IShopScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    void Construct(std::shared_ptr<IPlayerSkinService> playerSkinService,
                   std::shared_ptr<SkinShopDatabase> shopDatabase,
                   std::shared_ptr<IContentUnlockManager> contentUnlockManager,
                   std::shared_ptr<IPaymentService> paymentService,
                   std::shared_ptr<ILevelsStatusService> levelStatusService,
                   std::shared_ptr<IPopupMessageService> popupMessageService);

    engine::Task<> InitializeAsync() override;
    engine::Task<> Hide(bool instantly) override;

    engine::IObservable<engine::Unit>& OnBack() override { return _onBack; }

    const std::vector<CardProduct*>& products() const { return _products; }
    CardProduct* CardOf(const std::string& skinId) const;
    const SkinShopDatabase::Entry* selected() const { return _selected; }

private:
    void Refresh();
    void EvaluateStates();
    void OnCardClicked(const SkinShopDatabase::Entry& entry, CardProduct& card);
    void OnActionClicked();
    bool IsOwned(const SkinShopDatabase::Entry& entry) const;
    bool IsWorn(const SkinShopDatabase::Entry& entry) const;
    void PutOn(const std::shared_ptr<PlayerSkin>& skin);
    void ShowRefusal(SkinShopRules::EPurchaseResult result);

    engine::Button* _back = nullptr;
    engine::Transform* _container = nullptr;
    std::shared_ptr<engine::SceneTemplate> _cardProduct;
    engine::Button* _buyButtonBuyState = nullptr;
    engine::Button* _buyButtonPutOnState = nullptr;
    engine::Button* _buyButtonPutOffState = nullptr;
    // The coin balance; optional.

    std::shared_ptr<IPlayerSkinService> _playerSkinService;
    std::shared_ptr<SkinShopDatabase> _shopDatabase;
    std::shared_ptr<IContentUnlockManager> _contentUnlockManager;
    std::shared_ptr<IPaymentService> _paymentService;
    std::shared_ptr<ILevelsStatusService> _levelStatusService;
    std::shared_ptr<IPopupMessageService> _popupMessageService;

    std::vector<CardProduct*> _products;
    std::map<std::string, CardProduct*, std::less<>> _cards;
    // What the last refresh computed of each listed skin, by id.
    std::map<std::string, SkinShopRules::SkinState, std::less<>> _states;
    const SkinShopDatabase::Entry* _selected = nullptr;
    // The skin chosen to wear: the service's current skin is a preview while one is shown.
    std::string _wornSkinId;
    DisposablesCache _subscriptions;
    engine::Subject<engine::Unit> _onBack;
};

}  // namespace clamber
