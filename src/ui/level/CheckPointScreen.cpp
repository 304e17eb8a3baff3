/*
 * Sells the checkpoint save, choosing between coins and a rewarded video by comparing the balance
 * with the current price. Both ways end in the same _onSave signal, so listeners needn't know how
 * it was paid. Construct must hand in the services before InitializeAsync, which subscribes to the
 * save button and the coin balance.
 */
#include "ui/level/CheckPointScreen.h"

#include "common/AdvertisementStatus.h"
#include "common/ECurrencyType.h"
#include "common/IGameScenesProvider.h"
#include "common/IPaymentService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/IAdvertisementService.h"

namespace clamber {
namespace {

constexpr int32_t kPrice = 10;
constexpr int32_t kSnowPrice = 20;

}  // namespace

void CheckPointScreen::Bind(engine::FieldBinder& binder) {
    ABaseScreen::Bind(binder);
    binder.Field("_continueButton", _continueButton);
    binder.Field("_saveButton", _saveButton);
    binder.Field("_adImage", _adImage);
    binder.Field("_priceImage", _priceImage);
    binder.Field("_priceText", _priceText);
}

void CheckPointScreen::Construct(std::shared_ptr<IAdvertisementService> advertisementService,
                                 std::shared_ptr<IPaymentService> paymentService,
                                 std::shared_ptr<IGameScenesProvider> gameScenesProvider) {
    _advertisementService = std::move(advertisementService);
    _paymentService = std::move(paymentService);
    _gameScenesProvider = std::move(gameScenesProvider);
}

void CheckPointScreen::OnDestroy() {
    _subscriptions.Dispose();
}

engine::Task<> CheckPointScreen::InitializeAsync() {
    // Belongs in initialisation, not in Show: subscribing on each show would handle a click
    // several times.
    _subscriptions.Add(_saveButton->OnClick().Subscribe([this](const engine::Unit&) { OnSaveClicked(); }));
    _subscriptions.Add(_paymentService->GetCurrency(ECurrencyType::Coins).Subscribe([this](const int32_t& balance) {
        OnBalance(balance);
    }));
    co_await ABaseScreen::InitializeAsync();
}

engine::Task<> CheckPointScreen::Show(bool instantly) {
    // Written on each show because the price depends on the roadmap current at that time.
    _priceText->SetText(std::to_string(Price()) + "<sprite=0>");
    co_await ABaseScreen::Show(instantly);
}

engine::IObservable<engine::Unit>& CheckPointScreen::OnContinue() {
    return _continueButton->OnClick();
}

int32_t CheckPointScreen::Price() const {
    return _gameScenesProvider->CurrentRoadmap() == "Snow" ? kSnowPrice : kPrice;
}

void CheckPointScreen::OnBalance(int32_t balance) {
    // A balance equal to the price is enough. With 15 coins the price mark shows at a price of 10,
    // but the video mark on "Snow", where it is 20.
    const bool shortOfCoins = balance < Price();
    _adImage->SetActive(shortOfCoins);
    _priceImage->SetActive(!shortOfCoins);
}

void CheckPointScreen::OnSaveClicked() {
    // Read once, so the amount checked is the amount taken. The balance is read afresh too, rather
    // than going by the mark on the button.
    const int32_t price = Price();
    if (_paymentService->GetCurrency(ECurrencyType::Coins).Value() < price) {
        SaveForAd().Forget();
        return;
    }
    // The coins are taken before the save is announced.
    _paymentService->DecreaseCurrency(ECurrencyType::Coins, price);
    _onSave.OnNext();
}

engine::Task<> CheckPointScreen::SaveForAd() {
    // Further clicks while a video is pending are dropped, so one video can't lead to two saves.
    if (_busy) {
        co_return;
    }
    _busy = true;
    // The screen may be destroyed while the video plays. This reference tells whether it still
    // exists, and must be checked before any member is touched after the await.
    engine::Ref<CheckPointScreen> self(this);
    AdvertisementStatus status = AdvertisementStatus::Failed;
    try {
        status = co_await _advertisementService->ShowRewardedAsync("save");
    } catch (...) {
        // Frees the button for another try after an error, then passes the error on.
        if (self) {
            _busy = false;
        }
        throw;
    }
    if (!self) {
        co_return;
    }
    _busy = false;
    // Any other status gives no save, but _busy is already cleared, so the player can click again.
    if (status == AdvertisementStatus::Completed) {
        _onSave.OnNext();
    }
}

}  // namespace clamber
