/*
 * Sells and equips skins through a set of cards and one action button at a time. InitializeAsync
 * makes the cards, taps change `_selected` or `_wornSkinId`, and Refresh then redraws the cards
 * and picks the button from those two and the services. `_selected` is null when nothing is
 * chosen. Construct must run before InitializeAsync, which uses the services unchecked.
 */
#include "ui/menu/ShopScreen.h"

#include "common/IPaymentService.h"
#include "engine/core/GameObject.h"
#include "engine/data/FieldBinder.h"
#include "engine/data/SceneTemplate.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "meta/IContentUnlockManager.h"
#include "meta/ILevelsStatusService.h"
#include "meta/IPlayerSkinService.h"
#include "meta/PlayerSkinService.h"
#include "ui/framework/IPopupMessageService.h"
#include "ui/menu/CardProduct.h"
#include "ui/menu/MenuTemplates.h"

namespace clamber {

void ShopScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_back", _back);
    binder.Field("_container", _container);
    binder.Field("_cardProduct", _cardProduct);
    binder.Field("_buyButtonBuyState", _buyButtonBuyState);
    binder.Field("_buyButtonPutOnState", _buyButtonPutOnState);
    binder.Field("_buyButtonPutOffState", _buyButtonPutOffState);
}

void ShopScreen::OnDestroy() {
    _subscriptions.Dispose();
}

void ShopScreen::Construct(std::shared_ptr<IPlayerSkinService> playerSkinService,
                           std::shared_ptr<SkinShopDatabase> shopDatabase,
                           std::shared_ptr<IContentUnlockManager> contentUnlockManager,
                           std::shared_ptr<IPaymentService> paymentService,
                           std::shared_ptr<ILevelsStatusService> levelStatusService,
                           std::shared_ptr<IPopupMessageService> popupMessageService) {
    _playerSkinService = std::move(playerSkinService);
    _shopDatabase = std::move(shopDatabase);
    _contentUnlockManager = std::move(contentUnlockManager);
    _paymentService = std::move(paymentService);
    _levelStatusService = std::move(levelStatusService);
    _popupMessageService = std::move(popupMessageService);
}

engine::Task<> ShopScreen::InitializeAsync() {
    co_await ABaseScreen::InitializeAsync();
    _subscriptions.Add(_back->OnClick().Subscribe([this](const engine::Unit&) { _onBack.OnNext(); }));
    // All three buttons share a handler, which works out the action from the state at the press
    // and not from the button pressed.
    for (engine::Button* action : {_buyButtonBuyState, _buyButtonPutOnState, _buyButtonPutOffState}) {
        _subscriptions.Add(action->OnClick().Subscribe([this](const engine::Unit&) { OnActionClicked(); }));
    }
    _wornSkinId = _playerSkinService->CurrentSkin().Value()->Id();
    const std::vector<SkinShopDatabase::Entry>& entries = _shopDatabase->GetAll();
    // Starts at 1, so the first entry gets no card. The handlers and `_selected` keep references
    // and pointers into this list, so its entries must stay in place while the screen lives.
    for (size_t index = 1; index < entries.size(); ++index) {
        const SkinShopDatabase::Entry& entry = entries[index];
        auto& card = MenuTemplates::Instantiate<CardProduct>(*_cardProduct, _container, "ShopScreen._cardProduct");
        // Named after its skin ("skin_mint"), so that a script can press a card by name.
        card.gameObject().SetName(entry.Skin()->Id());
        if (IsWorn(entry)) {
            card.SetSelected();
            _selected = &entry;
        } else {
            card.SetAvailable();
        }
        // The card goes with the screen's scene, and its subscription with it.
        _subscriptions.Add(card.button().OnClick().Subscribe(
            [this, &entry, &card](const engine::Unit&) { OnCardClicked(entry, card); }));
        card.SetSprite(entry.Icon());
        _products.push_back(&card);
        _cards[entry.Skin()->Id()] = &card;
    }
    Refresh();
}

engine::Task<> ShopScreen::Hide(bool instantly) {
    // A skin that was only being tried on must not stay on once the shop closes.
    _playerSkinService->RemovePreviewSkin();
    co_await ABaseScreen::Hide(instantly);
}

// Returns null for an id without a card, so callers must check unless the skin is known to have
// one.
CardProduct* ShopScreen::CardOf(const std::string& skinId) const {
    auto found = _cards.find(skinId);
    return found != _cards.end() ? found->second : nullptr;
}

void ShopScreen::Refresh() {
    _buyButtonBuyState->gameObject().SetActive(false);
    _buyButtonPutOnState->gameObject().SetActive(false);
    _buyButtonPutOffState->gameObject().SetActive(false);

    // Every evaluated skin needs a card, as the loop uses CardOf's result unchecked. The loop also
    // resets the cards, so the clicked and selected marks have to be set after it.
    EvaluateStates();
    for (const auto& [id, state] : _states) {
        const SkinShopDatabase::Entry& entry = *state.entry;
        CardProduct* card = CardOf(entry.Skin()->Id());
        card->SetAvailable();
        if (state.requiredStars <= 0) {
            card->RemoveStars();
        } else {
            card->SetStars(state.requiredStars, state.currentStars);
        }
        // An entry priced at 5 shows 5 until it is owned, then a zero price.
        if (state.owned || entry.Price() <= 0) {
            card->SetZeroPrice();
        } else {
            card->SetMoneyPrice(entry.Price());
        }
        card->SetNotClicked();
    }
    if (_selected != nullptr) {
        CardOf(_selected->Skin()->Id())->SetClicked();
    }
    if (CardProduct* worn = CardOf(_wornSkinId)) {
        worn->SetSelected();
    }
    if (_selected == nullptr) {
        return;
    }
    const bool owned = IsOwned(*_selected);
    engine::Button* shown = owned && IsWorn(*_selected) ? _buyButtonPutOffState
                            : owned                     ? _buyButtonPutOnState
                                                        : _buyButtonBuyState;
    shown->gameObject().SetActive(true);
}

// A second tap on the selected card undoes the selection and the preview. Otherwise an owned skin
// is put on at once, while an unowned one is only previewed and waits for the buy button.
void ShopScreen::OnCardClicked(const SkinShopDatabase::Entry& entry, CardProduct& card) {
    if (_selected == &entry) {
        _selected = nullptr;
        _playerSkinService->RemovePreviewSkin();
    } else {
        // A skin without the stars it needs can't even be looked at.
        if (card.CurrentStars() < card.RequiredStars()) {
            return;
        }
        if (IsOwned(entry)) {
            PutOn(entry.Skin());
        } else {
            _playerSkinService->SetPreviewSkin(entry.Skin());
        }
        _selected = &entry;
    }
    Refresh();
}

void ShopScreen::OnActionClicked() {
    if (_selected == nullptr) {
        return;
    }
    const SkinShopDatabase::Entry& selection = *_selected;
    // Taking a skin off is done by putting on the base skin, so `_wornSkinId` still names a skin.
    if (IsOwned(selection) && IsWorn(selection)) {
        PutOn(_shopDatabase->GetSkin(std::string(PlayerSkinService::kBaseSkinId)).Skin());
        _selected = nullptr;
        Refresh();
        return;
    }
    if (IsOwned(selection)) {
        PutOn(selection.Skin());
        _selected = nullptr;
    } else {
        // Asked again: stars the player had when the card was tapped may be gone.
        EvaluateStates();
        // `state` is a copy, so whatever Buy does to it stays out of `_states`; Refresh evaluates
        // them afresh. at() throws if the evaluation left this skin out.
        SkinShopRules::SkinState state = _states.at(selection.Skin()->Id());
        const SkinShopRules::EPurchaseResult result =
            SkinShopRules::Buy(state, *_paymentService, *_contentUnlockManager, *_playerSkinService);
        if (result == SkinShopRules::EPurchaseResult::NotEnoughStars ||
            result == SkinShopRules::EPurchaseResult::NotEnoughMoney) {
            ShowRefusal(result);
            return;
        }
        // Recorded here for IsWorn, since this branch doesn't go through PutOn.
        _wornSkinId = selection.Skin()->Id();
    }
    Refresh();
}

void ShopScreen::EvaluateStates() {
    // Rebuilt from nothing, so that no skin keeps a state from an earlier star total or unlock.
    _states.clear();
    for (const SkinShopRules::SkinState& state :
         SkinShopRules::Evaluate(*_shopDatabase, *_contentUnlockManager, _levelStatusService->GetTotalStars())) {
        _states[state.entry->Skin()->Id()] = state;
    }
}

// A donate skin counts as owned without asking the unlock manager.
bool ShopScreen::IsOwned(const SkinShopDatabase::Entry& entry) const {
    return entry.DonateSkin() || _contentUnlockManager->IsUnlocked(entry.Skin()->Id());
}

bool ShopScreen::IsWorn(const SkinShopDatabase::Entry& entry) const {
    return entry.Skin()->Id() == _wornSkinId;
}

// The service and `_wornSkinId` must change together, since IsWorn compares only with the stored
// id.
void ShopScreen::PutOn(const std::shared_ptr<PlayerSkin>& skin) {
    _playerSkinService->SetSkin(skin);
    _wornSkinId = skin->Id();
}

void ShopScreen::ShowRefusal(SkinShopRules::EPurchaseResult result) {
    const std::string text = engine::Localization::Current().Translate(SkinShopRules::RefusalTerm(result));
    // The message isn't awaited, so the caller carries on while it shows.
    _popupMessageService->ShowMessage(EPopupMessageType::Red, text).Forget();
}

}  // namespace clamber
