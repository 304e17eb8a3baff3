/*
 * Assembles NRBF streams in memory for the decoder tests. The record methods append their bytes at
 * once, in call order, and return the builder so that calls chain. Ids, counts, lengths and record
 * order are written as passed and are not checked, which lets a test make one of them wrong but
 * leaves the caller to follow a class or array header with the right number of values. Member
 * describes a field or an element type and writes nothing by itself.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/ByteWriter.h"
#include "engine/serialization/NrbfFormat.h"

namespace engine::testing {

// Writes streams record by record, for shapes our writer never produces and for damaged ones.
class NrbfBuilder {
public:
    using BinaryType = nrbf::BinaryType;
    using PrimitiveType = nrbf::PrimitiveType;
    using RecordType = nrbf::RecordType;

    // Which fields count depends on type: primitive for Primitive and PrimitiveArray, className
    // for SystemClass and Class, library for Class alone.
    struct Member {
        std::string name;
        BinaryType type = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::None;
        std::string className{};
        int32_t library = 0;
    };
    static Member Int32(std::string name) { return {std::move(name), BinaryType::Primitive, PrimitiveType::Int32}; }
    static Member Primitive(std::string name, PrimitiveType type) {
        return {std::move(name), BinaryType::Primitive, type};
    }
    static Member String(std::string name) { return {std::move(name), BinaryType::String}; }
    static Member Object(std::string name) { return {std::move(name), BinaryType::Object}; }
    static Member Class(std::string name, std::string className, int32_t library) {
        return {std::move(name), BinaryType::Class, PrimitiveType::None, std::move(className), library};
    }
    static Member SystemClass(std::string name, std::string className) {
        return {std::move(name), BinaryType::SystemClass, PrimitiveType::None, std::move(className)};
    }
    static Member PrimitiveArray(std::string name, PrimitiveType type) {
        return {std::move(name), BinaryType::PrimitiveArray, type};
    }
    static Member StringArray(std::string name) { return {std::move(name), BinaryType::StringArray}; }

    NrbfBuilder& Header(int32_t root = 1, int32_t major = 1, int32_t minor = 0) {
        Record(RecordType::SerializedStreamHeader);
        _out.I32(root);
        _out.I32(-1);
        _out.I32(major);
        _out.I32(minor);
        return *this;
    }
    NrbfBuilder& Library(int32_t id, std::string_view name = "Game") {
        Record(RecordType::BinaryLibrary);
        _out.I32(id);
        return Text(name);
    }
    // A ClassWithMembersAndTypes (library != 0) or SystemClassWithMembersAndTypes record; member values follow.
    NrbfBuilder& ClassWithTypes(int32_t id, std::string_view name, const std::vector<Member>& members,
                                int32_t library) {
        Record(library != 0 ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
        ClassInfo(id, name, members);
        // The type bytes of all members come first and their details after, in the same order. For
        // an Int32 and a Class member that is two type bytes, then the primitive type, then the
        // class name and library id.
        for (const Member& member : members) {
            _out.U8(static_cast<uint8_t>(member.type));
        }
        for (const Member& member : members) {
            switch (member.type) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    _out.U8(static_cast<uint8_t>(member.primitive));
                    break;
                case BinaryType::SystemClass:
                    Text(member.className);
                    break;
                case BinaryType::Class:
                    Text(member.className);
                    _out.I32(member.library);
                    break;
                default:
                    break;
            }
        }
        // The library id closes the record, after the member details. A library of 0 is the sign
        // for a system class, so it is not written.
        if (library != 0) {
            _out.I32(library);
        }
        return *this;
    }
    // ClassWithMembers (library != 0) or SystemClassWithMembers: no member types, every value is a record.
    NrbfBuilder& ClassWithoutTypes(int32_t id, std::string_view name, const std::vector<std::string>& members,
                                   int32_t library) {
        Record(library != 0 ? RecordType::ClassWithMembers : RecordType::SystemClassWithMembers);
        // ClassInfo takes Members, so the names are wrapped; it writes only the names, not the
        // default types.
        std::vector<Member> named;
        for (const auto& member : members) {
            named.push_back({member});
        }
        ClassInfo(id, name, named);
        if (library != 0) {
            _out.I32(library);
        }
        return *this;
    }
    // metadata is the id of a class record whose member names and types this object reuses, so
    // only the values follow.
    NrbfBuilder& ClassWithId(int32_t id, int32_t metadata) {
        Record(RecordType::ClassWithId);
        _out.I32(id);
        _out.I32(metadata);
        return *this;
    }
    NrbfBuilder& StringObject(int32_t id, std::string_view text) {
        Record(RecordType::BinaryObjectString);
        _out.I32(id);
        return Text(text);
    }
    // May point forward to an id that is written later in the stream.
    NrbfBuilder& Reference(int32_t id) {
        Record(RecordType::MemberReference);
        _out.I32(id);
        return *this;
    }
    NrbfBuilder& Null() { return Record(RecordType::ObjectNull); }
    NrbfBuilder& Nulls(int32_t count) {
        // The short form holds its count in one byte, so 255 is its largest and 256 takes the
        // four-byte form.
        if (count < 256) {
            Record(RecordType::ObjectNullMultiple256);
            _out.U8(static_cast<uint8_t>(count));
        } else {
            Record(RecordType::ObjectNullMultiple);
            _out.I32(count);
        }
        return *this;
    }
    // For a value in a place that was not declared as Int32, so it has to carry its own type byte.
    NrbfBuilder& TypedInt32(int32_t value) {
        Record(RecordType::MemberPrimitiveTyped);
        _out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
        _out.I32(value);
        return *this;
    }
    NrbfBuilder& Int32Array(int32_t id, std::initializer_list<int32_t> values) {
        Record(RecordType::ArraySinglePrimitive);
        _out.I32(id);
        _out.I32(static_cast<int32_t>(values.size()));
        _out.U8(static_cast<uint8_t>(PrimitiveType::Int32));
        for (int32_t value : values) {
            _out.I32(value);
        }
        return *this;
    }
    // Writes the header only; records covering length elements have to follow. The one-argument
    // overload describes a member instead.
    NrbfBuilder& StringArray(int32_t id, int32_t length) {
        Record(RecordType::ArraySingleString);
        _out.I32(id);
        _out.I32(length);
        return *this;
    }
    // A one-dimensional BinaryArray; elements follow (raw values for a primitive element type).
    NrbfBuilder& BinaryArray(int32_t id, int32_t length, const Member& elementType) {
        Record(RecordType::BinaryArray);
        _out.I32(id);
        _out.U8(static_cast<uint8_t>(nrbf::BinaryArrayType::Single));
        // The 1 is the rank, followed by its one length. The name in elementType is not written,
        // so callers may leave it empty.
        _out.I32(1);
        _out.I32(length);
        _out.U8(static_cast<uint8_t>(elementType.type));
        if (elementType.type == BinaryType::Primitive) {
            _out.U8(static_cast<uint8_t>(elementType.primitive));
        } else if (elementType.type == BinaryType::Class) {
            Text(elementType.className);
            _out.I32(elementType.library);
        } else if (elementType.type == BinaryType::SystemClass) {
            Text(elementType.className);
        }
        return *this;
    }
    NrbfBuilder& End() { return Record(RecordType::MessageEnd); }

    // Writes the type byte alone, so a test can go on with U8, I32, Text or Raw and leave a record
    // incomplete or invalid.
    NrbfBuilder& Record(RecordType type) {
        _out.U8(static_cast<uint8_t>(type));
        return *this;
    }
    NrbfBuilder& U8(uint8_t value) {
        _out.U8(value);
        return *this;
    }
    NrbfBuilder& I32(int32_t value) {
        _out.I32(value);
        return *this;
    }
    NrbfBuilder& Raw(std::string_view bytes) {
        _out.Bytes(bytes);
        return *this;
    }
    // A length-prefixed string.
    NrbfBuilder& Text(std::string_view text) {
        // The length counts bytes, not characters. Seven bits go in each byte, lowest first, with
        // the top bit set while more follow: 300 becomes AC 02, and an empty text a single 00.
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            _out.U8(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        _out.U8(static_cast<uint8_t>(length));
        _out.Bytes(text);
        return *this;
    }

    // Refers to the builder's own string, so copy it when the builder is a temporary.
    const std::string& bytes() const { return _bytes; }

private:
    void ClassInfo(int32_t id, std::string_view name, const std::vector<Member>& members) {
        _out.I32(id);
        Text(name);
        _out.I32(static_cast<int32_t>(members.size()));
        for (const Member& member : members) {
            Text(member.name);
        }
    }

    // Declared before _out, which is bound to it on construction.
    std::string _bytes;
    ByteWriter _out{_bytes};
};

// For System.Int32 and mscorlib the result ends in [[System.Int32, mscorlib]]. inline lets several
// source files include this definition.
inline std::string ListOf(std::string_view elementType, std::string_view library = "Game") {
    return "System.Collections.Generic.List`1[[" + std::string(elementType) + ", " + std::string(library) + "]]";
}

}  // namespace engine::testing
