/*
 * Passes each coin balance from the payment service to the view, from Construct until OnDestroy.
 */
#include "ui/framework/MoneyDisplayWidget.h"

#include "common/ECurrencyType.h"
#include "common/IPaymentService.h"
#include "engine/data/FieldBinder.h"
#include "ui/framework/MoneyDisplayView.h"

namespace clamber {

void MoneyDisplayWidget::Bind(engine::FieldBinder& binder) {
    binder.Field("_moneyDisplayView", _moneyDisplayView);
}

void MoneyDisplayWidget::Construct(std::shared_ptr<IPaymentService> paymentService) {
    _paymentService = std::move(paymentService);
    // Ends an earlier subscription, so Construct can be called again.
    _balance.Dispose();
    _balance = _paymentService->GetCurrency(ECurrencyType::Coins).Subscribe([this](const int32_t& coins) {
        _moneyDisplayView->SetCoins(coins);
    });
}

void MoneyDisplayWidget::OnDestroy() {
    // The callback captures `this`, so it must not outlive the widget.
    _balance.Dispose();
}

}  // namespace clamber
