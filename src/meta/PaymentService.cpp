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

    auto [loaded, result] = _serializer->TryLoad<PaymentServiceData>(Filename);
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
    // A currency listed twice has the balance of its last entry; every entry of it records that one.
    for (PaymentServiceEntry& entry : _data.Currencies) {
        entry.Amount = Balance(entry.CurrencyType).Value();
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
    _saving = true;

    // Writing the repaired wallet back is no change of the player's: it must not replace a file that could not be
    // read, nor stop the game when the disk refuses it (the next change tries again, and refuses the change).
    if (result == BinarySerializer::ELoadResult::Unreadable) {
        return;
    }
    try {
        _serializer->Save(_data, Filename);
    } catch (const engine::GameError& error) {
        engine::Log::Error("Can't write the wallet: {}", error.what());
    }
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
    _saving = false;
}

engine::ReactiveProperty<int32_t>& PaymentService::Balance(ECurrencyType type) const {
    auto found = _currencies.find(type);
    if (found == _currencies.end()) {
        throw engine::GameError("No currency " + std::to_string(static_cast<int32_t>(type)));
    }
    return *found->second;
}

void PaymentService::SetBalance(ECurrencyType type, int64_t balance) {
    engine::ReactiveProperty<int32_t>& property = Balance(type);
    // A saved balance is 32 bits wide; wrapping around would turn a fortune into a debt.
    if (balance > std::numeric_limits<int32_t>::max() || balance < std::numeric_limits<int32_t>::min()) {
        throw engine::GameError("Balance out of range");
    }
    // Written before anything changes, so that a failed save leaves the balance, the file and every subscriber as
    // they were, and every subscriber hears a balance that is already on disk.
    if (_saving) {
        PaymentServiceData changed = _data;
        for (PaymentServiceEntry& entry : changed.Currencies) {
            if (entry.CurrencyType == type) {
                entry.Amount = static_cast<int32_t>(balance);
            }
        }
        _serializer->Save(changed, Filename);
        _data = std::move(changed);
    }
    property.SetValue(static_cast<int32_t>(balance));
}

}  // namespace clamber
