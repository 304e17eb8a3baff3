#pragma once

#include <cstdint>
#include <string_view>

namespace clamber {

// Every earning and spending uses Coins; Money exists in saved wallets only.
enum class ECurrencyType : int32_t { Money = 0, Coins = 1 };

constexpr std::string_view NrbfTypeName(ECurrencyType) {
    return "ECurrencyType";
}

}  // namespace clamber
