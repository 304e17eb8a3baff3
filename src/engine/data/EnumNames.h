#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

struct EnumName {
    std::string_view name;
    int32_t value;
};

// An enumeration becomes bindable by declaring, next to it, a function found by argument-dependent lookup:
//   inline std::span<const engine::EnumName> EnumNames(MoveState) { static constexpr engine::EnumName n[] = {...};
//   return n; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const EnumName>>;
};

template <NamedEnum E>
std::string_view EnumToString(E value) {
    for (const EnumName& entry : EnumNames(E{})) {
        if (entry.value == static_cast<int32_t>(value)) {
            return entry.name;
        }
    }
    return {};
}

}  // namespace engine
