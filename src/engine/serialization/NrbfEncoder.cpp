/*
 * Turns a C++ record, walked through its Descriptor, into one .NET binary stream held in a string.
 * Encode creates an Encoder, whose Run writes the header, the root record and then a queue of
 * objects that grows while it is drained. Primitives, strings and value types are written in
 * place; lists and reference records leave a MemberReference behind and go to the queue. The
 * writing methods share one id counter and the tables of libraries, class descriptions, strings
 * and empty arrays, so the order of calls decides the ids.
 */
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/serialization/ByteWriter.h"
#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfFormat.h"

namespace engine::nrbf {
namespace {

// None doubles as the answer "not a primitive", which callers test for. Strings get it too,
// because they are written as objects with ids.
PrimitiveType PrimitiveOf(Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return PrimitiveType::Boolean;
        case Kind::Int32:
            return PrimitiveType::Int32;
        case Kind::Float:
            return PrimitiveType::Single;
        case Kind::DateTime:
            return PrimitiveType::DateTime;
        default:
            return PrimitiveType::None;
    }
}

bool IsString(Kind kind) {
    return kind == Kind::String || kind == Kind::NullableString;
}

// Written inline where it is used, with a negative id.
bool IsInline(const Descriptor& type) {
    return type.kind == Kind::Enum || type.kind == Kind::Surrogate || (type.kind == Kind::Record && type.valueType);
}

// Holds the state of a single stream. The record, its descriptors and the options must stay alive
// and unchanged until Run returns, because the queue and the lookup tables keep pointers and views
// into them.
class Encoder {
public:
    Encoder(const NrbfWriteOptions& options, std::string& out) : _options(options), _out(out) {}

    // Call once per Encoder: the header names 1 as the root id, which is right only while the
    // first id drawn goes to the root.
    void Run(const Descriptor& type, const void* record) {
        _out.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        _out.I32(1);   // root id
        _out.I32(-1);  // header id: only remoting calls use one
        _out.I32(1);
        _out.I32(0);
        int32_t rootId = NewReference();
        WriteRecord(type, record, rootId);
        // Objects are written in the order they were first referred to.
        for (size_t i = 0; i < _pending.size(); ++i) {
            // Copied, because the writers below append to _pending, and a reallocation would leave
            // a reference into it dangling. The loop goes by index for the same reason.
            Pending next = _pending[i];
            switch (next.what) {
                case Pending::What::Record:
                    WriteRecord(*next.type, next.value, next.id);
                    break;
                case Pending::What::List:
                    WriteList(*next.type, next.value, next.id);
                    break;
                case Pending::What::Array:
                    WriteArray(*next.type, next.value, next.id);
                    break;
            }
        }
        _out.U8(static_cast<uint8_t>(RecordType::MessageEnd));
    }

private:
    // An object whose reference is already in the stream, under this id, but whose body is still
    // to come.
    struct Pending {
        enum class What : uint8_t { Record, List, Array };
        What what;
        const Descriptor* type;  // Array: the list's descriptor
        const void* value;
        int32_t id;
    };

    // Ids come from one counter shared by objects, strings, inline values and libraries, as the runtime's writer
    // hands them out; a repeated reference to anything but the object referred to just before uses one up too.
    int32_t NewReference() {
        int32_t id = _nextId++;
        _previousId = id;
        return id;
    }

    // Refers to an object that already has an id. Say a string got id 3: referring to it again at
    // once uses no number, but if a list took 4 in between, _previousId is 4, so 5 is skipped and
    // the next object gets 6.
    void Reuse(int32_t id) {
        if (id != _previousId) {
            ++_nextId;
        }
        _previousId = id;
        WriteReference(id);
    }

    // Leaves _previousId alone, so drawing an inline id between two references to one string does
    // not make the second use up a number.
    int32_t NewInlineId() { return -(_nextId++); }

    void WriteReference(int32_t id) {
        _out.U8(static_cast<uint8_t>(RecordType::MemberReference));
        _out.I32(id);
    }

    // The length in bytes goes out seven bits at a time, lowest first, with the top bit set on
    // each byte but the last. For 300 bytes that is AC 02: the low seven bits are 0x2C, with 0x80
    // added 0xAC, and 300 >> 7 is 2.
    void WriteLengthPrefixed(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            _out.U8(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        _out.U8(static_cast<uint8_t>(length));
        _out.Bytes(text);
    }

    // Throws when there is no selector or it has no entry for the type. This can happen halfway
    // through a stream; Encode then returns nothing, since its buffer is a local.
    const Surrogate& SurrogateOf(const Descriptor& type) const {
        const Surrogate* surrogate =
            _options.surrogates != nullptr ? _options.surrogates->Find(*type.surrogateType) : nullptr;
        if (surrogate == nullptr) {
            throw GameError("No surrogate is registered for a value type of the record");
        }
        return *surrogate;
    }

    std::string_view TypeName(const Descriptor& type) const {
        if (type.kind == Kind::Surrogate) {
            return SurrogateOf(type).typeName;
        }
        if (IsString(type.kind)) {
            return kStringTypeName;
        }
        if (PrimitiveType primitive = PrimitiveOf(type.kind); primitive != PrimitiveType::None) {
            return SystemTypeName(primitive);
        }
        return type.name;
    }

    // The library a type lives in; empty for the runtime's own types.
    std::string_view LibraryOf(const Descriptor& type) const {
        switch (type.kind) {
            case Kind::Surrogate:
                return SurrogateOf(type).library;
            case Kind::Enum:
            case Kind::Record:
                return _options.recordLibrary;
            default:
                return {};
        }
    }

    // Writes the library record the first time a library is needed.
    int32_t LibraryId(std::string_view library) {
        for (const auto& [name, id] : _libraries) {
            if (name == library) {
                return id;
            }
        }
        // Drawn straight from the counter, without touching _previousId. The library record goes
        // into the stream at this very point, so callers must ask for the id before they write the
        // first byte of the record that uses it.
        int32_t id = _nextId++;
        _libraries.emplace_back(library, id);
        _out.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
        _out.I32(id);
        WriteLengthPrefixed(library);
        return id;
    }

    // Built once per list descriptor: the element's full name and library go in double brackets
    // after the prefix, so a list of Int32 ends in [[System.Int32, mscorlib, ...]]. The returned
    // reference survives growth of the table, as unordered_map does not move its elements.
    const std::string& ListTypeName(const Descriptor& list) {
        auto [found, added] = _listNames.try_emplace(&list);
        if (added) {
            const Descriptor& element = *list.element;
            std::string_view library = LibraryOf(element);
            found->second = std::string(kListTypePrefix) + "[[" + std::string(TypeName(element)) + ", " +
                            std::string(library.empty() ? kSystemLibrary : library) + "]]";
        }
        return found->second;
    }

    // The id of the record that first described a type's members, if any.
    const int32_t* Metadata(const Descriptor& type) const {
        // Types are matched by descriptor address, so equal descriptors at two addresses are each
        // described in full. The returned pointer is good only until the next entry is added.
        for (const auto& [described, id] : _metadata) {
            if (described == &type) {
                return &id;
            }
        }
        return nullptr;
    }

    // The member type code and its extra information, as a class record lists them.
    struct MemberTypeInfo {
        BinaryType binary;
        PrimitiveType primitive = PrimitiveType::None;
        std::string className{};
        int32_t library = 0;
    };

    // Can write to the stream: the last case calls LibraryId, which emits a record on first use.
    // That is why WriteClassHeader collects the member types before it starts its own record.
    MemberTypeInfo MemberTypeOf(const Descriptor& type) {
        if (PrimitiveType primitive = PrimitiveOf(type.kind); primitive != PrimitiveType::None) {
            return {BinaryType::Primitive, primitive};
        }
        if (IsString(type.kind)) {
            return {BinaryType::String};
        }
        if (type.kind == Kind::List) {
            return {BinaryType::SystemClass, PrimitiveType::None, ListTypeName(type)};
        }
        return {BinaryType::Class, PrimitiveType::None, std::string(TypeName(type)), LibraryId(LibraryOf(type))};
    }

    // The format wants the type codes of all members first and their extra information after them,
    // hence two passes. String and StringArray have no extra information.
    void WriteMemberTypes(const std::vector<MemberTypeInfo>& types) {
        for (const MemberTypeInfo& info : types) {
            _out.U8(static_cast<uint8_t>(info.binary));
        }
        for (const MemberTypeInfo& info : types) {
            switch (info.binary) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    _out.U8(static_cast<uint8_t>(info.primitive));
                    break;
                case BinaryType::SystemClass:
                    WriteLengthPrefixed(info.className);
                    break;
                case BinaryType::Class:
                    WriteLengthPrefixed(info.className);
                    _out.I32(info.library);
                    break;
                default:
                    break;
            }
        }
    }

    // The record of a class object, full the first time its type is written and by reference to that afterwards.
    // `names` and `types` are only built when needed.
    template <class DescribeMembers>
    void WriteClassHeader(const Descriptor& type, int32_t id, std::string_view typeName, std::string_view library,
                          DescribeMembers describe) {
        // A later object of the same type carries just its own id and that of the object that
        // described the type. The latter is negative when that object was an inline value.
        if (const int32_t* metadata = Metadata(type)) {
            _out.U8(static_cast<uint8_t>(RecordType::ClassWithId));
            _out.I32(id);
            _out.I32(*metadata);
            return;
        }
        // Libraries are written before the record that names them: the type's own first, then its members'.
        int32_t libraryId = library.empty() ? 0 : LibraryId(library);
        std::vector<std::string_view> names;
        std::vector<MemberTypeInfo> types;
        describe(names, types);
        _metadata.emplace_back(&type, id);
        // An empty library marks one of the runtime's own types, whose record has no library id at
        // its end.
        _out.U8(static_cast<uint8_t>(library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                                     : RecordType::ClassWithMembersAndTypes));
        _out.I32(id);
        WriteLengthPrefixed(typeName);
        _out.I32(static_cast<int32_t>(names.size()));
        for (std::string_view name : names) {
            WriteLengthPrefixed(name);
        }
        WriteMemberTypes(types);
        if (!library.empty()) {
            _out.I32(libraryId);
        }
    }

    // Values follow the header bare, with nothing to tell them apart, so both loops must go
    // through type.fields in the same order.
    void WriteRecord(const Descriptor& type, const void* record, int32_t id) {
        WriteClassHeader(type, id, type.name, _options.recordLibrary, [&](auto& names, auto& types) {
            for (const Field& field : type.fields) {
                names.push_back(field.name);
                types.push_back(MemberTypeOf(*field.type));
            }
        });
        for (const Field& field : type.fields) {
            WriteValue(*field.type, field.access(const_cast<void*>(record)));
        }
    }

    // An enum becomes a class with a single Int32 member. The copy reads four bytes, so the C++
    // enum must be that wide.
    void WriteEnum(const Descriptor& type, const void* value) {
        int32_t raw;
        std::memcpy(&raw, value, sizeof raw);
        WriteClassHeader(type, NewInlineId(), type.name, _options.recordLibrary, [&](auto& names, auto& types) {
            names.push_back(kEnumValueMember);
            types.push_back({BinaryType::Primitive, PrimitiveType::Int32});
        });
        _out.I32(raw);
    }

    // The header declares one Single per surrogate member while the loop writes componentCount
    // floats, so the two counts must be equal, and no more than the four that components can hold.
    void WriteSurrogate(const Descriptor& type, const void* value) {
        const Surrogate& surrogate = SurrogateOf(type);
        WriteClassHeader(type, NewInlineId(), surrogate.typeName, surrogate.library, [&](auto& names, auto& types) {
            for (const std::string& member : surrogate.members) {
                names.push_back(member);
                types.push_back({BinaryType::Primitive, PrimitiveType::Single});
            }
        });
        float components[4];
        type.getComponents(value, components);
        for (int i = 0; i < type.componentCount; ++i) {
            _out.F32(components[i]);
        }
    }

    // Equal texts share one object: the first is written in place, later ones as a reference to
    // it. The table's keys are views, so text must point into the record and not at a temporary.
    void WriteString(std::string_view text) {
        auto [found, added] = _strings.try_emplace(text, 0);
        if (!added) {
            Reuse(found->second);
            return;
        }
        found->second = NewReference();
        _out.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
        _out.I32(found->second);
        WriteLengthPrefixed(text);
    }

    void WriteNull() { _out.U8(static_cast<uint8_t>(RecordType::ObjectNull)); }

    // Takes any kind not listed for a DateTime, so callers must first make sure that PrimitiveOf
    // has a code for it.
    void WritePrimitive(Kind kind, const void* value) {
        switch (kind) {
            case Kind::Bool:
                _out.U8(*static_cast<const bool*>(value) ? 1 : 0);
                break;
            case Kind::Int32:
                _out.I32(*static_cast<const int32_t*>(value));
                break;
            case Kind::Float:
                _out.F32(*static_cast<const float*>(value));
                break;
            default: {
                const auto& date = *static_cast<const DateTime*>(value);
                // The mask clears the top two bits to make room for the kind: 5 ticks with a kind
                // of 1 become 0x4000000000000005.
                _out.U64((static_cast<uint64_t>(date.ticks) & kDateTimeTicksMask) | static_cast<uint64_t>(date.kind)
                                                                                        << 62);
                break;
            }
        }
    }

    void WriteValue(const Descriptor& type, const void* value) {
        switch (type.kind) {
            case Kind::Bool:
            case Kind::Int32:
            case Kind::Float:
            case Kind::DateTime:
                WritePrimitive(type.kind, value);
                return;
            case Kind::String:
                WriteString(*static_cast<const std::string*>(value));
                return;
            case Kind::NullableString: {
                const auto& text = *static_cast<const std::optional<std::string>*>(value);
                text ? WriteString(*text) : WriteNull();
                return;
            }
            case Kind::Enum:
                WriteEnum(type, value);
                return;
            case Kind::Surrogate:
                WriteSurrogate(type, value);
                return;
            case Kind::Record:
                if (type.valueType) {
                    WriteRecord(type, value, NewInlineId());
                } else {
                    Schedule(Pending::What::Record, type, value);
                }
                return;
            case Kind::List:
                Schedule(Pending::What::List, type, value);
                return;
        }
    }

    // Puts the reference in the slot now and the body in the queue. No table is consulted, so a
    // value reached twice is written as two objects, even from the same address.
    void Schedule(Pending::What what, const Descriptor& type, const void* value) {
        int32_t id = NewReference();
        WriteReference(id);
        _pending.push_back({what, &type, value, id});
    }

    // Writes the list object with the runtime's three fields. The elements go into a separate
    // array object exactly as long as the list, so _size equals the array's length.
    void WriteList(const Descriptor& type, const void* list, int32_t id) {
        const Descriptor& element = *type.element;
        WriteClassHeader(type, id, ListTypeName(type), {}, [&](auto& names, auto& types) {
            names.insert(names.end(), {"_items", "_size", "_version"});
            types.push_back(ItemsTypeOf(element));
            types.push_back({BinaryType::Primitive, PrimitiveType::Int32});
            types.push_back({BinaryType::Primitive, PrimitiveType::Int32});
        });
        size_t size = type.listSize(list);
        if (size == 0) {
            // The runtime keeps one empty array per element type; every empty list refers to it.
            auto [found, added] = _emptyArrays.try_emplace(&element, 0);
            if (added) {
                // Queued with the first empty list, for which WriteArray later writes an array of
                // length 0. Three empty lists of one element type thus give one array and three
                // references to it.
                found->second = NewReference();
                WriteReference(found->second);
                _pending.push_back({Pending::What::Array, &type, list, found->second});
            } else {
                Reuse(found->second);
            }
        } else {
            Schedule(Pending::What::Array, type, list);
        }
        _out.I32(static_cast<int32_t>(size));
        _out.I32(0);  // the list's modification count
    }

    // Describes the _items field, so the type is that of the array: a class element's name gets []
    // added but keeps the element's library.
    MemberTypeInfo ItemsTypeOf(const Descriptor& element) {
        if (PrimitiveType primitive = PrimitiveOf(element.kind); primitive != PrimitiveType::None) {
            return {BinaryType::PrimitiveArray, primitive};
        }
        if (IsString(element.kind)) {
            return {BinaryType::StringArray};
        }
        return {BinaryType::Class, PrimitiveType::None, std::string(TypeName(element)) + "[]",
                LibraryId(LibraryOf(element))};
    }

    // Each path steps through raw memory, so listData must point to elements laid out element.size
    // bytes apart.
    void WriteArray(const Descriptor& listType, const void* list, int32_t id) {
        const Descriptor& element = *listType.element;
        size_t size = listType.listSize(list);
        const auto* data = static_cast<const char*>(listType.listData(list));
        if (PrimitiveType primitive = PrimitiveOf(element.kind); primitive != PrimitiveType::None) {
            _out.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
            _out.I32(id);
            _out.I32(static_cast<int32_t>(size));
            _out.U8(static_cast<uint8_t>(primitive));
            for (size_t i = 0; i < size; ++i) {
                WritePrimitive(element.kind, data + i * element.size);
            }
            return;
        }
        if (IsString(element.kind)) {
            _out.U8(static_cast<uint8_t>(RecordType::ArraySingleString));
            _out.I32(id);
            _out.I32(static_cast<int32_t>(size));
            WriteStringElements(element, data, size);
            return;
        }
        // WriteList has described the _items field by now, so this finds a library that is already
        // in the stream.
        int32_t library = LibraryId(LibraryOf(element));
        _out.U8(static_cast<uint8_t>(RecordType::BinaryArray));
        _out.I32(id);
        _out.U8(static_cast<uint8_t>(BinaryArrayType::Single));
        _out.I32(1);
        _out.I32(static_cast<int32_t>(size));
        _out.U8(static_cast<uint8_t>(BinaryType::Class));
        WriteLengthPrefixed(TypeName(element));
        _out.I32(library);
        if (IsInline(element)) {
            for (size_t i = 0; i < size; ++i) {
                WriteValue(element, data + i * element.size);
            }
            return;
        }
        // Objects in an array get their ids together, before any of them is written.
        for (size_t i = 0; i < size; ++i) {
            // Only references are written here, so three elements starting at id 10 get 10, 11 and
            // 12, and whatever they contain is numbered later.
            Schedule(Pending::What::Record, element, data + i * element.size);
        }
    }

    // Consecutive nulls are counted and written as one record once a string or the end of the
    // array is reached. Null, null, "a" becomes a record for 2 nulls and then the string, while
    // the array's length still counts three.
    void WriteStringElements(const Descriptor& element, const char* data, size_t size) {
        size_t nulls = 0;
        auto flushNulls = [&] {
            if (nulls == 1) {
                WriteNull();
            } else if (nulls > 1 && nulls < 256) {
                // The count is a single byte here, so 255 is the longest run this record can hold.
                _out.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
                _out.U8(static_cast<uint8_t>(nulls));
            } else if (nulls >= 256) {
                _out.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
                _out.I32(static_cast<int32_t>(nulls));
            }
            nulls = 0;
        };
        for (size_t i = 0; i < size; ++i) {
            const char* slot = data + i * element.size;
            if (element.kind == Kind::String) {
                WriteString(*reinterpret_cast<const std::string*>(slot));
                continue;
            }
            const auto& text = *reinterpret_cast<const std::optional<std::string>*>(slot);
            if (!text) {
                ++nulls;
                continue;
            }
            flushNulls();
            WriteString(*text);
        }
        // Nulls at the end of the array have no string after them to trigger the flush.
        flushNulls();
    }

    const NrbfWriteOptions& _options;
    ByteWriter _out;
    int32_t _nextId = 1;
    int32_t _previousId = 0;
    std::vector<std::pair<std::string_view, int32_t>> _libraries;
    std::vector<std::pair<const Descriptor*, int32_t>> _metadata;
    std::unordered_map<const Descriptor*, std::string> _listNames;
    std::unordered_map<std::string_view, int32_t> _strings;
    std::unordered_map<const Descriptor*, int32_t> _emptyArrays;
    std::vector<Pending> _pending;
};

}  // namespace

std::string Encode(const Descriptor& type, const void* record, const NrbfWriteOptions& options) {
    // WriteClassHeader takes an empty library to mean a runtime type, so without this check
    // records would be written as system classes.
    if (options.recordLibrary.empty()) {
        throw GameError("Records need a library name to be written");
    }
    std::string out;
    out.reserve(256);
    Encoder(options, out).Run(type, record);
    return out;
}

}  // namespace engine::nrbf
