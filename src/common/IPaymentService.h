#pragma once

#include <cstdint>

#include "common/ECurrencyType.h"
#include "engine/reactive/IReadOnlyReactiveProperty.h"

namespace clamber {

// The player's wallet.
class IPaymentService {
public:
    virtual ~IPaymentService() = default;

    // Throws GameError for a type the wallet doesn't hold.
    virtual engine::IReadOnlyReactiveProperty<int32_t>& GetCurrency(ECurrencyType type) = 0;
    // A negative value throws "Value < 0" and changes nothing.
    virtual void IncreaseCurrency(ECurrencyType type, int32_t value) = 0;
    // Doesn't refuse to go below 0: spenders compare the balance with the price first.
    virtual void DecreaseCurrency(ECurrencyType type, int32_t value) = 0;
};

}  // namespace clamber
