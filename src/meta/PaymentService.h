#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "common/IPaymentService.h"
#include "engine/di/IDisposableService.h"
#include "engine/reactive/ReactiveProperty.h"
#include "meta/BinarySerializer.h"
#include "meta/PaymentServiceData.h"

namespace clamber {

// The wallet: one balance per currency, written to "Currencies" whenever any balance changes.
class PaymentService final : public IPaymentService, public engine::IDisposableService {
public:
    static constexpr std::string_view Filename = "Currencies";

    PaymentService() = default;
    PaymentService(const PaymentService&) = delete;
    PaymentService& operator=(const PaymentService&) = delete;

    // Loads the saved balances (or starts both at 0) and writes the file back at once, unless it could not be read.
    void Construct(std::shared_ptr<BinarySerializer> serializer);

    engine::IReadOnlyReactiveProperty<int32_t>& GetCurrency(ECurrencyType type) override;
    void IncreaseCurrency(ECurrencyType type, int32_t value) override;
    void DecreaseCurrency(ECurrencyType type, int32_t value) override;

    // Stops saving; the balances stay readable.
    void Dispose() override;

private:
    engine::ReactiveProperty<int32_t>& Balance(ECurrencyType type) const;
    // Saves the new balance, then announces it; a failed save throws and changes nothing.
    void SetBalance(ECurrencyType type, int64_t balance);

    std::shared_ptr<BinarySerializer> _serializer;
    std::map<ECurrencyType, std::unique_ptr<engine::ReactiveProperty<int32_t>>> _currencies;
    // What the file holds: every balance, in the file's order.
    PaymentServiceData _data;
    bool _saving = false;
};

}  // namespace clamber
