#include "meta/PaymentService.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"

namespace clamber {

namespace {

constexpr ECurrencyType kCurrencies[] = {ECurrencyType::Money, ECurrencyType::Coins};

}  // namespace

void PaymentService::Construct(std::shared_ptr<BinarySerializer> serializer) {
    if (!serializer) {
        throw engine::GameError("PaymentService needs a serializer");
    }
    _serializer = std::move(serializer);
    for (ECurrencyType type : kCurrencies) {
        _currencies[type] = std::make_unique<engine::ReactiveProperty<int32_t>>(0);
    }

    if (_serializer->HasSaved(Filename)) {
        PaymentServiceData loaded = _serializer->Load<PaymentServiceData>(Filename);
        for (const PaymentServiceEntry& entry : loaded.Currencies) {
            auto found = _currencies.find(entry.CurrencyType);
            if (found == _currencies.end()) {
                // A wallet from a damaged file: keeping the entry would fail every later save.
                engine::Log::Warning("Dropping saved balance of unknown currency {}",
                                     static_cast<int32_t>(entry.CurrencyType));
                continue;
            }
            found->second->SetValue(entry.Amount);
            _data.Currencies.push_back(entry);
        }
    }
    // A file that lacks a currency would otherwise never record that balance.
    for (ECurrencyType type : kCurrencies) {
        bool listed = false;
        for (const PaymentServiceEntry& entry : _data.Currencies) {
            listed = listed || entry.CurrencyType == type;
        }
        if (!listed) {
            _data.Currencies.push_back({type, 0});
        }
    }

    // The save handler subscribes first so that every later subscriber sees a balance that is already on disk.
    _disposables.Add(Balance(ECurrencyType::Money).Subscribe([this](const int32_t&) { Save(); }));
    _disposables.Add(Balance(ECurrencyType::Coins).Subscribe([this](const int32_t&) { Save(); }));
}

engine::IReadOnlyReactiveProperty<int32_t>& PaymentService::GetCurrency(ECurrencyType type) {
    return Balance(type);
}

void PaymentService::IncreaseCurrency(ECurrencyType type, int32_t value) {
    if (value < 0) {
        throw engine::GameError("Value < 0");
    }
    SetBalance(type, int64_t{Balance(type).Value()} + value);
}

void PaymentService::DecreaseCurrency(ECurrencyType type, int32_t value) {
    if (value < 0) {
        throw engine::GameError("Value < 0");
    }
    SetBalance(type, int64_t{Balance(type).Value()} - value);
}

void PaymentService::Dispose() {
    _disposables.Dispose();
}

engine::ReactiveProperty<int32_t>& PaymentService::Balance(ECurrencyType type) const {
    auto found = _currencies.find(type);
    if (found == _currencies.end()) {
        throw engine::GameError("No currency " + std::to_string(static_cast<int32_t>(type)));
    }
    return *found->second;
}

void PaymentService::SetBalance(ECurrencyType type, int64_t balance) {
    // A saved balance is 32 bits wide; wrapping around would turn a fortune into a debt.
    if (balance > std::numeric_limits<int32_t>::max() || balance < std::numeric_limits<int32_t>::min()) {
        throw engine::GameError("Balance out of range");
    }
    Balance(type).SetValue(static_cast<int32_t>(balance));
}

void PaymentService::Save() {
    for (PaymentServiceEntry& entry : _data.Currencies) {
        entry.Amount = Balance(entry.CurrencyType).Value();
    }
    _serializer->Save(_data, Filename);
}

}  // namespace clamber
