#pragma once

#include <cstdint>
#include <string_view>

// The record and type codes of the .NET Remoting Binary Format [MS-NRBF].
namespace engine::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// Byte size of a fixed-size primitive value; 0 for Char and Decimal (variable) and for codes that are not values.
constexpr size_t FixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

// Whether a primitive code may describe a value (member, array element or typed primitive record).
constexpr bool IsValuePrimitive(PrimitiveType type) {
    return FixedSize(type) != 0 || type == PrimitiveType::Char || type == PrimitiveType::Decimal;
}

std::string_view Name(RecordType type);
std::string_view Name(PrimitiveType type);
// The runtime's full type name of a primitive ("System.Int32").
std::string_view SystemTypeName(PrimitiveType type);

// The library the runtime's own types live in; a stream never names it in a library record.
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kStringTypeName = "System.String";
inline constexpr std::string_view kListTypePrefix = "System.Collections.Generic.List`1";
inline constexpr std::string_view kEnumValueMember = "value__";

// DateTime values: ticks in the low 62 bits, the kind in the top two.
inline constexpr uint64_t kDateTimeTicksMask = (uint64_t{1} << 62) - 1;

}  // namespace engine::nrbf
