/*
 * Turns the format's record and primitive codes into text. The short name of a primitive is cut
 * from its full one, so SystemTypeName is the single table behind both. The results are views of
 * string literals and stay valid for the whole run. A code outside its enum is no error here: each
 * function has a fallback text, which is empty for SystemTypeName.
 */
#include "engine/serialization/NrbfFormat.h"

namespace engine::nrbf {

std::string_view Name(RecordType type) {
    // With no default case, a compiler that checks switches over enums can point out an enumerator
    // without a name. A byte cast to RecordType that matches none, such as 18, drops out of the
    // switch to the text at the end.
    switch (type) {
        case RecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    return "unknown record";
}

std::string_view Name(PrimitiveType type) {
    std::string_view name = SystemTypeName(type);
    // "System.Int32" has its dot at index 6, so the short name starts at 7 and is "Int32". The
    // name is empty for None, Null and unknown codes.
    return name.empty() ? "invalid primitive" : name.substr(name.find('.') + 1);
}

std::string_view SystemTypeName(PrimitiveType type) {
    // The encoder puts these strings into streams as type names, so they must keep the runtime's
    // exact spelling. Callers have to check for the empty result, which means the code names no
    // type.
    switch (type) {
        case PrimitiveType::Boolean:
            return "System.Boolean";
        case PrimitiveType::Byte:
            return "System.Byte";
        case PrimitiveType::Char:
            return "System.Char";
        case PrimitiveType::Decimal:
            return "System.Decimal";
        case PrimitiveType::Double:
            return "System.Double";
        case PrimitiveType::Int16:
            return "System.Int16";
        case PrimitiveType::Int32:
            return "System.Int32";
        case PrimitiveType::Int64:
            return "System.Int64";
        case PrimitiveType::SByte:
            return "System.SByte";
        case PrimitiveType::Single:
            return "System.Single";
        case PrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case PrimitiveType::DateTime:
            return "System.DateTime";
        case PrimitiveType::UInt16:
            return "System.UInt16";
        case PrimitiveType::UInt32:
            return "System.UInt32";
        case PrimitiveType::UInt64:
            return "System.UInt64";
        case PrimitiveType::String:
            return "System.String";
        default:
            return "";
    }
}

}  // namespace engine::nrbf
