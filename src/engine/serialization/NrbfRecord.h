#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/serialization/DateTime.h"
#include "engine/serialization/Surrogates.h"

namespace engine {

// Whether a record is written inline where it is used (a value type) or as an object of its own that members refer
// to (a class).
enum class NrbfKind : uint8_t { Class, ValueType };

struct NrbfRecordInfo {
    std::string_view typeName;  // the full type name written to streams ("PaymentService+Data")
    NrbfKind kind = NrbfKind::Class;
};

template <class Record, class Member>
struct NrbfField {
    std::string_view name;
    Member Record::*member;
};

template <class Record, class Member>
NrbfField(std::string_view, Member Record::*) -> NrbfField<Record, Member>;

// A save record declares its stream type and its fields in declaration order:
//   static constexpr engine::NrbfRecordInfo kNrbfInfo{"YoungModeService+Data"};
//   static constexpr auto NrbfFields() { return std::tuple{engine::NrbfField{"Age", &YoungModeServiceData::Age}}; }
// Field types: bool, int32_t, float, DateTime, std::string (never null), std::optional<std::string> (may be null),
// enumerations with 32-bit values that have an NrbfTypeName(E) overload, surrogate value types, other records and
// std::vector of any of these but bool.
template <class T>
concept NrbfRecord = std::is_default_constructible_v<T> && requires {
    { T::kNrbfInfo } -> std::convertible_to<NrbfRecordInfo>;
    T::NrbfFields();
};

template <class E>
concept NrbfEnum = std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, int32_t> && requires(E value) {
    { NrbfTypeName(value) } -> std::convertible_to<std::string_view>;
};

namespace nrbf {

enum class Kind : uint8_t { Bool, Int32, Float, DateTime, String, NullableString, Enum, Surrogate, Record, List };

struct Field;

// What the codec knows of one C++ type: built once per type from its declarations, then shared.
struct Descriptor {
    Kind kind;
    size_t size = 0;          // sizeof the C++ type: list element stride and decoding budget
    std::string_view name{};  // Enum, Record: the stream type name
    bool valueType = false;   // Record: written inline
    std::span<const Field> fields{};
    void (*reset)(void*) = nullptr;  // Record: assign the default value
    // List
    const Descriptor* element = nullptr;
    size_t (*listSize)(const void*) = nullptr;
    const void* (*listData)(const void*) = nullptr;
    void* (*listResize)(void*, size_t) = nullptr;
    // Surrogate
    const std::type_info* surrogateType = nullptr;
    int componentCount = 0;
    void (*getComponents)(const void*, float*) = nullptr;
    void (*setComponents)(void*, const float*) = nullptr;
};

struct Field {
    std::string_view name;
    const Descriptor* type;
    void* (*access)(void* record);
};

template <class T>
const Descriptor& DescriptorOf();

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T, auto Member>
void* AccessMember(void* record) {
    return &(static_cast<T*>(record)->*Member);
}

template <class T, size_t... I>
std::array<Field, sizeof...(I)> MakeFields(std::index_sequence<I...>) {
    constexpr auto fields = T::NrbfFields();
    return {Field{std::get<I>(fields).name,
                  &DescriptorOf<std::remove_cvref_t<decltype(std::declval<T&>().*(std::get<I>(fields).member))>>(),
                  &AccessMember<T, std::get<I>(fields).member>}...};
}

template <class T>
const Descriptor& DescriptorOf() {
    if constexpr (std::is_same_v<T, bool>) {
        static const Descriptor d{.kind = Kind::Bool, .size = sizeof(bool)};
        return d;
    } else if constexpr (std::is_same_v<T, int32_t>) {
        static const Descriptor d{.kind = Kind::Int32, .size = sizeof(int32_t)};
        return d;
    } else if constexpr (std::is_same_v<T, float>) {
        static const Descriptor d{.kind = Kind::Float, .size = sizeof(float)};
        return d;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        static const Descriptor d{.kind = Kind::DateTime, .size = sizeof(DateTime)};
        return d;
    } else if constexpr (std::is_same_v<T, std::string>) {
        static const Descriptor d{.kind = Kind::String, .size = sizeof(std::string)};
        return d;
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        static const Descriptor d{.kind = Kind::NullableString, .size = sizeof(std::optional<std::string>)};
        return d;
    } else if constexpr (NrbfEnum<T>) {
        static const Descriptor d{.kind = Kind::Enum, .size = sizeof(T), .name = NrbfTypeName(T{})};
        return d;
    } else if constexpr (SurrogateValue<T>) {
        static const Descriptor d{
            .kind = Kind::Surrogate,
            .size = sizeof(T),
            .surrogateType = &typeid(T),
            .componentCount = SurrogateTraits<T>::kCount,
            .getComponents = [](const void* v, float* out) { SurrogateTraits<T>::Get(*static_cast<const T*>(v), out); },
            .setComponents = [](void* v, const float* in) { SurrogateTraits<T>::Set(*static_cast<T*>(v), in); }};
        return d;
    } else if constexpr (NrbfRecord<T>) {
        static const auto fields =
            MakeFields<T>(std::make_index_sequence<std::tuple_size_v<decltype(T::NrbfFields())>>{});
        static const Descriptor d{.kind = Kind::Record,
                                  .size = sizeof(T),
                                  .name = NrbfRecordInfo(T::kNrbfInfo).typeName,
                                  .valueType = NrbfRecordInfo(T::kNrbfInfo).kind == NrbfKind::ValueType,
                                  .fields = fields,
                                  .reset = [](void* v) { *static_cast<T*>(v) = T{}; }};
        return d;
    } else if constexpr (IsVector<T>::value) {
        using Element = typename T::value_type;
        static_assert(!std::is_same_v<Element, bool>, "a list of bool is not supported");
        static_assert(!IsVector<Element>::value, "a list of lists is not supported");
        static const Descriptor d{
            .kind = Kind::List,
            .size = sizeof(T),
            .element = &DescriptorOf<Element>(),
            .listSize = [](const void* v) { return static_cast<const T*>(v)->size(); },
            .listData = [](const void* v) -> const void* { return static_cast<const T*>(v)->data(); },
            .listResize = [](void* v, size_t n) -> void* {
                auto& list = *static_cast<T*>(v);
                list.assign(n, Element{});
                return list.data();
            }};
        return d;
    } else {
        static_assert(sizeof(T) == 0, "this type cannot be a field of a save record");
    }
}

}  // namespace nrbf
}  // namespace engine
