#pragma once

#include <cstdint>
#include <memory>

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"
#include "ui/framework/ABaseScreen.h"
#include "ui/framework/ICheckPointScreen.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace clamber {

class IAdvertisementService;
class IGameScenesProvider;
class IPaymentService;

// The offer to keep the reached checkpoint: for coins (20 on "Snow", 10 elsewhere), or for a rewarded video
// when the balance is short. Its save button wears the coin or the video mark, following the balance.
class CheckPointScreen : public ABaseScreen, public ICheckPointScreen {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    void Construct(std::shared_ptr<IAdvertisementService> advertisementService,
                   std::shared_ptr<IPaymentService> paymentService,
                   std::shared_ptr<IGameScenesProvider> gameScenesProvider);

    engine::Task<> InitializeAsync() override;
    engine::Task<> Show(bool instantly) override;

    engine::IObservable<engine::Unit>& OnContinue() override;
    engine::IObservable<engine::Unit>& OnSave() override { return _onSave; }

    int32_t Price() const;

private:
    void OnBalance(int32_t balance);
    void OnSaveClicked();
    engine::Task<> SaveForAd();

    engine::Button* _continueButton = nullptr;
    engine::Button* _saveButton = nullptr;
    engine::GameObject* _adImage = nullptr;
    engine::GameObject* _priceImage = nullptr;
    engine::Text* _priceText = nullptr;

    std::shared_ptr<IAdvertisementService> _advertisementService;
    std::shared_ptr<IPaymentService> _paymentService;
    std::shared_ptr<IGameScenesProvider> _gameScenesProvider;

    engine::Subject<> _onSave;
    bool _busy = false;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace clamber
