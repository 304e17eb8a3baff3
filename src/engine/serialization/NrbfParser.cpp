/*
 * Decodes a .NET binary serialization stream into a Graph of flat vectors: objects, their values
 * and the classes describing them. ParseNrbf builds a Parser, whose Run checks the header and
 * reads records in order until the end marker. Class and array records recurse through
 * ParseValueRecord back into ParseObject, so inline objects join the same list as top-level ones.
 * References may point forward, so they stay ids until the whole stream has been read. Recursion
 * can grow the shared vectors, so code that spans a nested read holds indices or copies, not
 * pointers.
 */
#include <algorithm>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/serialization/ByteReader.h"
#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/Utf8.h"

namespace engine::nrbf {
namespace {

// Inline objects (value types, objects written where they are first used) may nest; hostile input could nest
// them until the stack runs out.
constexpr size_t kMaxDepth = 64;

// Object ids to indices: open addressing, no allocation per entry.
class IdMap {
public:
    // False when the id is already present.
    bool Insert(int32_t id, uint32_t value) {
        // At most half the slots are in use, so the probe loops here and in Find meet an unused
        // slot and end. An empty table gets its first slots here too, since (0 + 1) * 2 > 0.
        if ((_count + 1) * 2 > _slots.size()) {
            Grow();
        }
        size_t mask = _slots.size() - 1;
        for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
            Slot& slot = _slots[i];
            if (!slot.used) {
                slot = {id, value, true};
                ++_count;
                return true;
            }
            if (slot.id == id) {
                return false;
            }
        }
    }

    void Reserve(size_t count) {
        size_t capacity = 32;
        // Capacities are powers of two so that size - 1 works as a mask, with two slots for each
        // expected entry: Reserve(100) gives 256.
        while (capacity < count * 2) {
            capacity *= 2;
        }
        if (capacity > _slots.size()) {
            std::vector<Slot> old = std::move(_slots);
            _slots.assign(capacity, Slot{});
            _count = 0;
            // Entries are placed anew because their position depends on the mask. The new table is
            // at least twice the old one, so these inserts cannot trigger Grow again; they also
            // count _count back up from zero.
            for (const Slot& slot : old) {
                if (slot.used) {
                    Insert(slot.id, slot.value);
                }
            }
        }
    }

    void Set(int32_t id, uint32_t value) {
        // Insert leaves an existing entry alone, and its false result guarantees that Mutable
        // finds one to overwrite.
        if (!Insert(id, value)) {
            *Mutable(id) = value;
        }
    }

    // The pointer leads into the slot vector and dangles once an Insert or Set grows the table, so
    // callers copy the value out before they parse on.
    const uint32_t* Find(int32_t id) const {
        if (_slots.empty()) {
            return nullptr;
        }
        size_t mask = _slots.size() - 1;
        for (size_t i = Hash(id) & mask;; i = (i + 1) & mask) {
            const Slot& slot = _slots[i];
            if (!slot.used) {
                return nullptr;
            }
            if (slot.id == id) {
                return &slot.value;
            }
        }
    }

private:
    struct Slot {
        int32_t id = 0;
        uint32_t value = 0;
        bool used = false;
    };

    // The product wraps at 32 bits. Its lowest bits depend only on the lowest bits of the id, so
    // seven of them are dropped. The cast to unsigned gives negative ids a defined result.
    static size_t Hash(int32_t id) { return static_cast<uint32_t>(id) * 2654435761u >> 7; }

    uint32_t* Mutable(int32_t id) { return const_cast<uint32_t*>(Find(id)); }

    // Asking for one entry more than there are slots forces growth: with 32 slots, Reserve(33)
    // needs 66 and settles on 128.
    void Grow() { Reserve(_slots.size() + 1); }

    std::vector<Slot> _slots;
    size_t _count = 0;
};

// Codes 18 to 20 and those above 22 are refused before the byte is used as a RecordType.
bool IsKnownRecord(uint8_t code) {
    return code <= 17 || code == 21 || code == 22;
}

// This list has to match the cases of ParseObject, since Run and ParseValueRecord use it to decide
// what to hand over. A type added only here would end in ParseObject's default failure.
bool IsObjectRecord(RecordType type) {
    switch (type) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

std::string Quote(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

class Parser {
public:
    // The budget allows two value slots per input byte plus 64, so a 100-byte stream may fill 264;
    // Charge spends it.
    explicit Parser(std::span<const uint8_t> bytes) : _in(bytes), _slotBudget(2 * bytes.size() + 64) {
        // Typical streams spend about twenty bytes an object; reserving for that saves most regrowth, and the
        // cap keeps a large input from reserving before it has shown what it holds.
        size_t objects = std::min<size_t>(bytes.size() / 16 + 8, 4096);
        _graph.objects.reserve(objects);
        _graph.values.reserve(objects * 2);
        _graph.classes.reserve(16);
        _graph.memberNames.reserve(64);
        _graph.memberTypes.reserve(64);
        _objects.Reserve(objects);
    }

    Graph Run() {
        int32_t rootId = ReadHeader();
        for (;;) {
            // Taken before the type byte is read, so an object's offset, and errors about it,
            // point at the start of its record.
            size_t at = _in.offset();
            RecordType type = ReadRecordType("record type");
            if (type == RecordType::MessageEnd) {
                break;
            }
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            if (!IsObjectRecord(type)) {
                Fail(at, "unexpected " + std::string(Name(type)) + " record between objects");
            }
            ParseObject(type, at);
        }
        if (!_in.AtEnd()) {
            _in.Fail(std::to_string(_in.remaining()) + " bytes after the message end");
        }
        ResolveReferences();
        // Looked up only after parsing, as the root can be an object from any place in the stream,
        // even one written inline.
        const uint32_t* root = _objects.Find(rootId);
        if (root == nullptr) {
            Fail(0, "the root object " + std::to_string(rootId) + " is not in the stream");
        }
        _graph.root = *root;
        // Moving the graph out leaves the parser spent, so Run serves for one call.
        return std::move(_graph);
    }

private:
    [[noreturn]] void Fail(size_t at, const std::string& what) const { throw DecodeError(what, at); }

    int32_t ReadHeader() {
        uint8_t first = _in.U8("stream header");
        if (first != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            Fail(0, "not a serialized stream: it starts with record type " + std::to_string(first));
        }
        int32_t rootId = _in.I32("stream header");
        _in.I32("stream header");  // the header id: used by remoting calls only
        int32_t major = _in.I32("stream header");
        int32_t minor = _in.I32("stream header");
        // The version starts at byte 9, after one byte of record type and four each for the root
        // id and the header id.
        if (major != 1 || minor != 0) {
            Fail(9, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        return rootId;
    }

    RecordType ReadRecordType(const char* what) {
        size_t at = _in.offset();
        uint8_t code = _in.U8(what);
        if (!IsKnownRecord(code)) {
            Fail(at, "unknown record type " + std::to_string(code));
        }
        auto type = static_cast<RecordType>(code);
        // These codes are known but have no place after the header. Other misplaced types, such as
        // a MessageEnd inside an object, are left for the callers to refuse.
        if (type == RecordType::SerializedStreamHeader || type == RecordType::MethodCall ||
            type == RecordType::MethodReturn) {
            Fail(at, "unexpected " + std::string(Name(type)) + " record");
        }
        return type;
    }

    // A length-prefixed UTF-8 string. String values are left as they are, for the mapper to repair; a name that
    // is not UTF-8 could never match anything, so it fails here.
    std::string_view ReadString(const char* what, bool checkUtf8 = true) {
        size_t at = _in.offset();
        uint32_t length = 0;
        // The length comes in groups of seven bits, lowest first, and the high bit of a byte says
        // that another follows. Bytes AC 02 give 0x2C + (2 << 7) = 300.
        for (int i = 0;; ++i) {
            uint8_t byte = _in.U8(what);
            // The fifth byte supplies bits 28 to 30, so a limit of 7 keeps the length below 2^31.
            // It also rules out a continuation bit, which ends the loop here at the latest.
            if (i == 4 && byte > 0x07) {
                Fail(at, std::string("invalid length of ") + what);
            }
            length |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) {
                break;
            }
        }
        std::string_view text = _in.Chars(length, what);
        if (checkUtf8 && !IsValidUtf8(text)) {
            Fail(at, std::string(what) + " is not valid UTF-8");
        }
        return text;
    }

    // Refusing negative counts here lets callers cast the result to an unsigned type; zero is
    // allowed.
    int32_t ReadCount(const char* what) {
        size_t at = _in.offset();
        int32_t count = _in.I32(what);
        if (count < 0) {
            Fail(at, std::string("negative ") + what + " " + std::to_string(count));
        }
        return count;
    }

    void ReadLibrary() {
        int32_t id = _in.I32("library id");
        ReadString("library name");
        // Library names never matter to the reader; a repeated id simply names its library again.
        _libraries.Set(id, 1);
    }

    // A library has to be declared before a record names it, so this fails at once instead of
    // waiting for the end as object references do.
    void CheckLibrary(int32_t id, size_t at) {
        if (_libraries.Find(id) == nullptr) {
            Fail(at, "reference to undefined library " + std::to_string(id));
        }
    }

    // Bounds memory where few bytes describe many values. Once a class of 1000 non-primitive
    // members is known, a ClassWithId of 9 bytes and a null run of 5 make another object with 1000
    // slots. A 2000-byte stream has a budget of 4064, so the fifth such object is refused.
    void Charge(size_t slots, size_t at) {
        if (slots > _slotBudget) {
            Fail(at, "the stream describes more values than its size allows");
        }
        _slotBudget -= slots;
    }

    // Gives the object the next index and ties its id to it, keeping the map and the vector in
    // step. Containers that can hold inline objects are added before their contents are read, so
    // they get lower indices than the objects nested in them.
    uint32_t AddObject(Object object) {
        // Only zero is refused; negative ids are accepted like any others.
        if (object.id == 0) {
            Fail(object.offset, "object id 0 is reserved");
        }
        auto index = static_cast<uint32_t>(_graph.objects.size());
        if (!_objects.Insert(object.id, index)) {
            Fail(object.offset, "object id " + std::to_string(object.id) + " is defined twice");
        }
        _graph.objects.push_back(object);
        return index;
    }

    uint32_t ParseObject(RecordType type, size_t at) {
        switch (type) {
            case RecordType::ClassWithId: {
                int32_t id = _in.I32("object id");
                int32_t metadataId = _in.I32("metadata id");
                const uint32_t* classInfo = _metadata.Find(metadataId);
                if (classInfo == nullptr) {
                    Fail(at, "ClassWithId refers to undefined class metadata " + std::to_string(metadataId));
                }
                // The class index is passed by value because classInfo points into _metadata,
                // which a nested class record may grow.
                return ParseClassObject(id, *classInfo, at);
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ParseClassRecord(type, at);
            case RecordType::BinaryObjectString: {
                Object object{.kind = Object::Kind::String, .offset = at};
                object.id = _in.I32("object id");
                object.text = ReadString("string", false);
                return AddObject(object);
            }
            case RecordType::ArraySinglePrimitive: {
                Object object{.kind = Object::Kind::PrimitiveArray, .offset = at};
                object.id = _in.I32("object id");
                object.length = ReadCount("array length");
                object.elementType = {BinaryType::Primitive, ReadPrimitiveType(), {}};
                // Primitive elements cannot contain objects, so the array can be read completely
                // before it is added.
                ReadPrimitiveElements(object);
                return AddObject(object);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                Object object{.kind = Object::Kind::ValueArray, .offset = at};
                object.id = _in.I32("object id");
                object.length = ReadCount("array length");
                object.elementType.binary =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
                uint32_t index = AddObject(object);
                ParseElements(index);
                return index;
            }
            case RecordType::BinaryArray:
                return ParseBinaryArray(at);
            default:
                Fail(at, "unexpected " + std::string(Name(type)) + " record");
        }
    }

    uint32_t ParseClassRecord(RecordType type, size_t at) {
        int32_t id = _in.I32("object id");
        ClassInfo info;
        info.name = ReadString("class name");
        int32_t count = ReadCount("member count");
        // Every member name takes at least one byte.
        _in.Need(static_cast<size_t>(count), "member names");
        // Names and types of a class share one range, starting at firstMember in both vectors. The
        // range stays unbroken because nested objects are parsed only after the class is described
        // completely.
        info.firstMember = static_cast<uint32_t>(_graph.memberNames.size());
        info.memberCount = static_cast<uint32_t>(count);
        for (int32_t i = 0; i < count; ++i) {
            _graph.memberNames.push_back(ReadString("member name"));
        }
        bool typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
        if (typed) {
            ReadMemberTypes(count);
        } else {
            // Filler entries keep memberTypes as long as memberNames. Without them, firstMember
            // would point at the wrong types for classes that come later.
            _graph.memberTypes.resize(_graph.memberTypes.size() + count, MemberType{});
        }
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
            size_t libraryAt = _in.offset();
            CheckLibrary(_in.I32("library id"), libraryAt);
        }
        auto classIndex = static_cast<uint32_t>(_graph.classes.size());
        // The class is registered before its members are read, so an inline member may already be
        // a ClassWithId that uses it.
        _graph.classes.push_back(info);
        // Metadata is keyed by the id of the object that introduced it; object ids are unique, so is this.
        _metadata.Set(id, classIndex);
        return ParseClassObject(id, classIndex, at);
    }

    void ReadMemberTypes(int32_t count) {
        // The type bytes of all members come first, followed by the extra details of those that
        // need any. For Primitive, String, Primitive that is three type bytes and then two
        // primitive type bytes.
        std::span<const uint8_t> binaryTypes = _in.Bytes(static_cast<size_t>(count), "member types");
        size_t typesAt = _in.offset() - binaryTypes.size();
        for (int32_t i = 0; i < count; ++i) {
            if (binaryTypes[i] > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
                Fail(typesAt + i, "invalid member type " + std::to_string(binaryTypes[i]));
            }
        }
        for (int32_t i = 0; i < count; ++i) {
            _graph.memberTypes.push_back(ReadTypeInfo(static_cast<BinaryType>(binaryTypes[i])));
        }
    }

    // Reads what follows a type byte: a primitive type, a class name, or a class name and library
    // id. The remaining kinds have nothing more in the stream. Array element types use the same
    // layout as members.
    MemberType ReadTypeInfo(BinaryType binary) {
        MemberType type{binary, PrimitiveType::None, {}};
        switch (binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.className = ReadString("class name");
                break;
            case BinaryType::Class: {
                type.className = ReadString("class name");
                size_t at = _in.offset();
                CheckLibrary(_in.I32("library id"), at);
                break;
            }
            default:
                break;
        }
        return type;
    }

    PrimitiveType ReadPrimitiveType() {
        size_t at = _in.offset();
        auto type = static_cast<PrimitiveType>(_in.U8("primitive type"));
        if (!IsValuePrimitive(type)) {
            Fail(at, "invalid primitive type " + std::to_string(static_cast<int>(type)));
        }
        return type;
    }

    uint32_t ParseClassObject(int32_t id, uint32_t classIndex, size_t at) {
        // A copy, since a nested class record can append to classes and move its storage.
        const ClassInfo info = _graph.classes[classIndex];
        Charge(info.memberCount, at);
        Object object{.kind = Object::Kind::Class, .id = id, .offset = at, .classInfo = classIndex};
        // The slots are set aside as one block up front. Nested objects append their values behind
        // it, so the members stay contiguous at first to first + count - 1.
        object.first = static_cast<uint32_t>(_graph.values.size());
        object.count = info.memberCount;
        _graph.values.resize(_graph.values.size() + info.memberCount);
        uint32_t index = AddObject(object);
        for (uint32_t m = 0; m < info.memberCount; ++m) {
            const MemberType type = _graph.memberTypes[info.firstMember + m];
            // A member declared primitive is stored as a bare value with no record type in front;
            // anything else starts with a record of its own.
            Value value = type.binary == BinaryType::Primitive ? ReadPrimitive(type.primitive) : ParseValueRecord();
            if (value.kind == Value::Kind::NullRun) {
                // A null run covers this member and those after it. With 5 members, a run of 3 at
                // m = 1 fits the 4 left; m becomes 3 and the loop moves on to 4.
                if (value.index > info.memberCount - m) {
                    Fail(at, std::to_string(value.index) + " nulls overrun the members of " + Quote(info.name));
                }
                m += value.index - 1;
                continue;  // the slots already hold nulls
            }
            // Indexed afresh, because reading the value may have reallocated the vector.
            _graph.values[object.first + m] = value;
        }
        return index;
    }

    // A record where a member or an array element belongs.
    Value ParseValueRecord() {
        // Loops only for library records, which may stand in front of the value; other types
        // return or fail.
        for (;;) {
            size_t at = _in.offset();
            RecordType type = ReadRecordType("value record");
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::ObjectNull:
                    return Value{};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    uint32_t count = type == RecordType::ObjectNullMultiple256
                                         ? _in.U8("null count")
                                         : static_cast<uint32_t>(ReadCount("null count"));
                    // Callers rely on a run covering at least one slot: ParseClassObject adds
                    // index - 1 to its position.
                    if (count == 0) {
                        Fail(at, "a run of zero nulls");
                    }
                    return Value{.kind = Value::Kind::NullRun, .index = count};
                }
                case RecordType::MemberReference: {
                    int32_t id = _in.I32("reference id");
                    // Until ResolveReferences replaces it, a reference keeps its id in bits and
                    // borrows index for the stream offset of its record, to be used in an error
                    // message.
                    return Value{.kind = Value::Kind::Reference,
                                 .index = static_cast<uint32_t>(at),
                                 .bits = static_cast<uint32_t>(id)};
                }
                case RecordType::MemberPrimitiveTyped:
                    return ReadPrimitive(ReadPrimitiveType());
                default:
                    if (!IsObjectRecord(type)) {
                        Fail(at, "unexpected " + std::string(Name(type)) + " record where a value belongs");
                    }
                    // Tested before the increment, so 64 levels below a top-level object pass and
                    // the next one fails. A throw skips the decrement, which does no harm because
                    // it ends the whole parse.
                    if (_depth == kMaxDepth) {
                        Fail(at, "objects nested deeper than " + std::to_string(kMaxDepth));
                    }
                    ++_depth;
                    uint32_t index = ParseObject(type, at);
                    --_depth;
                    return Value{.kind = Value::Kind::Object, .index = index};
            }
        }
    }

    Value ReadPrimitive(PrimitiveType type) {
        Value value{.kind = Value::Kind::Primitive, .primitive = type};
        switch (FixedSize(type)) {
            case 1:
                value.bits = _in.U8("primitive value");
                return value;
            case 2:
                // Casting to the unsigned type of the same width first prevents sign extension: -2
                // is kept as 0xFFFE with zeros above. The primitive type tells how to read the
                // bits back.
                value.bits = static_cast<uint16_t>(_in.I16("primitive value"));
                return value;
            case 4:
                value.bits = static_cast<uint32_t>(_in.I32("primitive value"));
                return value;
            case 8:
                value.bits = _in.U64("primitive value");
                return value;
            default:
                break;
        }
        // Types without a fixed size are checked and stepped over, but their text is not kept; the
        // returned value records only the type.
        if (type == PrimitiveType::Char) {
            ReadChar();
        } else {
            ReadString("decimal");
        }
        return value;
    }

    // One character, UTF-8 encoded.
    void ReadChar() {
        size_t at = _in.offset();
        uint8_t lead = _in.U8("char");
        // The lead byte gives the length: E2 & F0 is E0, so three bytes. A byte that cannot lead,
        // such as 80, falls through to 4 and is left for the UTF-8 check to refuse.
        size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
        std::string text(1, static_cast<char>(lead));
        text += _in.Chars(length - 1, "char");
        if (!IsValidUtf8(text)) {
            Fail(at, "char is not valid UTF-8");
        }
    }

    void ReadPrimitiveElements(Object& array) {
        PrimitiveType type = array.elementType.primitive;
        auto length = static_cast<size_t>(array.length);
        if (size_t size = FixedSize(type); size != 0) {
            // Dividing the remaining bytes avoids the overflow that length * size could cause
            // before the check.
            if (length > _in.remaining() / size) {
                _in.Fail("array of " + std::to_string(length) + " " + std::string(Name(type)) +
                         " values does not fit the " + std::to_string(_in.remaining()) + " bytes left");
            }
            // Fixed-size elements are kept as one block of raw bytes instead of separate values,
            // so they take nothing from the slot budget.
            array.text = _in.Chars(length * size, "array elements");
            return;
        }
        // Chars and decimals take at least one byte each.
        _in.Need(length, "array elements");
        // The elements are walked to validate them and to reach the next record. The array keeps
        // its length and element type, but not their contents.
        for (size_t i = 0; i < length; ++i) {
            if (type == PrimitiveType::Char) {
                ReadChar();
            } else {
                ReadString("decimal");
            }
        }
    }

    uint32_t ParseBinaryArray(size_t at) {
        Object object{.kind = Object::Kind::ValueArray, .offset = at};
        object.id = _in.I32("object id");
        size_t typeAt = _in.offset();
        uint8_t arrayType = _in.U8("array type");
        if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) {
            Fail(typeAt, "invalid array type " + std::to_string(arrayType));
        }
        object.arrayType = static_cast<BinaryArrayType>(arrayType);
        size_t rankAt = _in.offset();
        object.rank = _in.I32("array rank");
        bool single = object.arrayType == BinaryArrayType::Single || object.arrayType == BinaryArrayType::SingleOffset;
        // Each dimension needs four bytes for its length, so a rank that the remaining input
        // cannot hold is refused before the loop.
        if (object.rank < 1 || (single && object.rank != 1) || static_cast<size_t>(object.rank) > _in.remaining() / 4) {
            Fail(rankAt, "invalid array rank " + std::to_string(object.rank));
        }
        // Both factors stay below 2^31, so the 64-bit product cannot overflow before it is
        // checked. Lengths 3, 4 and 5 give 60, while 50000 by 50000 is refused.
        int64_t total = 1;
        for (int32_t i = 0; i < object.rank; ++i) {
            total *= ReadCount("array length");
            if (total > std::numeric_limits<int32_t>::max()) {
                Fail(rankAt, "array has more than 2^31 elements");
            }
        }
        if (object.arrayType == BinaryArrayType::SingleOffset || object.arrayType == BinaryArrayType::JaggedOffset ||
            object.arrayType == BinaryArrayType::RectangularOffset) {
            // Lower bounds are stepped over, and of the dimension lengths only the product is
            // kept, so elements form one flat sequence.
            _in.Skip(4 * static_cast<size_t>(object.rank), "array lower bounds");
        }
        object.length = total;
        size_t elementAt = _in.offset();
        uint8_t binary = _in.U8("array element type");
        if (binary > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            Fail(elementAt, "invalid array element type " + std::to_string(binary));
        }
        object.elementType = ReadTypeInfo(static_cast<BinaryType>(binary));
        // Primitive elements carry no records, so the array changes kind and takes the same path
        // as ArraySinglePrimitive.
        if (object.elementType.binary == BinaryType::Primitive) {
            object.kind = Object::Kind::PrimitiveArray;
            ReadPrimitiveElements(object);
            return AddObject(object);
        }
        uint32_t index = AddObject(object);
        ParseElements(index);
        return index;
    }

    void ParseElements(uint32_t arrayIndex) {
        // Length and offset are copied out because nested objects can reallocate the objects
        // vector.
        const size_t length = static_cast<size_t>(_graph.objects[arrayIndex].length);
        const size_t at = _graph.objects[arrayIndex].offset;
        // Elements go on a stack first: nested inline objects append their own members to the values meanwhile.
        const size_t base = _scratch.size();
        // Counts elements, whereas the stack counts entries. Unlike in class objects, a null run
        // stays a single entry: two values with 998 nulls between them fill 1000 elements with 3
        // entries, so count can be smaller than length.
        size_t filled = 0;
        while (filled < length) {
            Value value = ParseValueRecord();
            if (value.kind == Value::Kind::NullRun) {
                if (value.index > length - filled) {
                    Fail(at, std::to_string(value.index) + " nulls overrun an array of " + std::to_string(length));
                }
                filled += value.index;
            } else {
                ++filled;
            }
            _scratch.push_back(value);
        }
        size_t count = _scratch.size() - base;
        // Charged after reading, since the number of entries is unknown until the null runs have
        // been seen.
        Charge(count, at);
        // Taking a reference is possible only now that no nested read can move the vector.
        Object& array = _graph.objects[arrayIndex];
        array.first = static_cast<uint32_t>(_graph.values.size());
        array.count = static_cast<uint32_t>(count);
        _graph.values.insert(_graph.values.end(), _scratch.begin() + static_cast<std::ptrdiff_t>(base), _scratch.end());
        // Drops this array's entries and leaves those of the arrays around it, which are still
        // being filled.
        _scratch.resize(base);
    }

    void ResolveReferences() {
        for (Value& value : _graph.values) {
            if (value.kind != Value::Kind::Reference) {
                continue;
            }
            auto id = static_cast<int32_t>(static_cast<uint32_t>(value.bits));
            // By now the map holds inline objects as well as top-level ones, so either can be the
            // target.
            const uint32_t* index = _objects.Find(id);
            if (index == nullptr) {
                Fail(value.index, "reference to undefined object " + std::to_string(id));
            }
            // The result looks the same as an inline object, so users of the graph need not tell
            // the two apart. The offset held in index is overwritten here, after its last use.
            value = Value{.kind = Value::Kind::Object, .index = *index};
        }
    }

    ByteReader _in;
    Graph _graph;
    // Object id to index in the graph's objects.
    IdMap _objects;
    // Id of the object that introduced a class, to index in the graph's classes.
    IdMap _metadata;
    // Serves as a set: only the presence of an id matters, not the stored value.
    IdMap _libraries;
    // One stack shared by the arrays being read; each uses the part above its own base.
    std::vector<Value> _scratch;
    // Value slots that may still be added; it only goes down.
    size_t _slotBudget;
    size_t _depth = 0;
};

}  // namespace

Graph ParseNrbf(std::span<const uint8_t> bytes) {
    // Offsets are stored in 32 bits while references wait to be resolved, so a longer stream could
    // not be described.
    if (bytes.size() > std::numeric_limits<uint32_t>::max()) {
        throw DecodeError("stream larger than 4 GiB", 0);
    }
    return Parser(bytes).Run();
}

}  // namespace engine::nrbf
