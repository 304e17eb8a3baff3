#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/reactive/Disposable.h"

namespace clamber {

class IPaymentService;
class MoneyDisplayView;

// Shows the player's coin balance for as long as it lives.
class MoneyDisplayWidget : public engine::Component {
public:
    void Bind(engine::FieldBinder& binder) override;
    void OnDestroy() override;

    void Construct(std::shared_ptr<IPaymentService> paymentService);

private:
    MoneyDisplayView* _moneyDisplayView = nullptr;
    std::shared_ptr<IPaymentService> _paymentService;
    engine::Disposable _balance;
};

}  // namespace clamber
