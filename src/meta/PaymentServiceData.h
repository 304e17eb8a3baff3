/*
 * The stored form of the wallet: a list of currency and amount pairs, described for the NRBF
 * serializer.
 */
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/serialization/NrbfRecord.h"
#include "common/ECurrencyType.h"

namespace clamber {

// One balance of the wallet.
struct PaymentServiceEntry {
    // A damaged file can yield a number outside the enum; PaymentService drops such an entry on
    // loading.
    ECurrencyType CurrencyType = ECurrencyType::Money;
    int32_t Amount = 0;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"PaymentService+Entry"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"CurrencyType", &PaymentServiceEntry::CurrencyType},
                          engine::NrbfField{"Amount", &PaymentServiceEntry::Amount}};
    }
    bool operator==(const PaymentServiceEntry&) const = default;
};

// The wallet, file "Currencies".
struct PaymentServiceData {
    // A list can repeat a currency or lack one, so PaymentService::Construct evens out both before
    // it saves.
    std::vector<PaymentServiceEntry> Currencies;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"PaymentService+Data"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"Currencies", &PaymentServiceData::Currencies}};
    }
    bool operator==(const PaymentServiceData&) const = default;
};

}  // namespace clamber
