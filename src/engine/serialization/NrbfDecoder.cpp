/*
 * Fills a record in memory from a parsed object graph, with a Descriptor saying what each field
 * should hold. Decode parses the bytes and passes the graph to MapNrbf, whose Mapper walks from
 * the root through MapRecord and MapValue, recursing into nested records and lists. The walk
 * shares a path that locates messages, a byte budget that limits what is built, and a list of
 * repairs handed out only once the walk succeeds. Values go straight into the record, so a throw
 * leaves the fields mapped so far in place.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/serialization/DecodeError.h"
#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfGraph.h"
#include "engine/serialization/Utf8.h"

namespace engine::nrbf {
namespace {

// Strips spaces only, and returns a view into the same characters; text of nothing but spaces
// becomes empty.
constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// "System.Collections.Generic.List`1[[X, Library]]" (or the unqualified "...List`1[X]") gives "X".
std::optional<std::string_view> ListElementTypeName(std::string_view className) {
    // MapList compares the result with the expected element name. A nullopt equals no name, so a
    // class that is not a generic list is refused there.
    if (!className.starts_with(kListTypePrefix)) {
        return std::nullopt;
    }
    std::string_view rest = className.substr(kListTypePrefix.size());
    if (rest.starts_with("[[") && rest.ends_with("]]")) {
        // The two brackets at each end can't overlap, so `rest` has at least four characters and
        // the subtraction can't wrap.
        std::string_view inner = rest.substr(2, rest.size() - 4);
        // The type name ends at the first comma outside brackets. In "A[[B, L]], M" the comma
        // after B sits at depth 2, so the name is "A[[B, L]]".
        int depth = 0;
        for (size_t i = 0; i < inner.size(); ++i) {
            char c = inner[i];
            if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == ',' && depth == 0) {
                return Trim(inner.substr(0, i));
            }
        }
        return Trim(inner);
    }
    // The size test comes first because front() and back() need a character to look at.
    if (rest.size() >= 2 && rest.front() == '[' && rest.back() == ']') {
        return Trim(rest.substr(1, rest.size() - 2));
    }
    return std::nullopt;
}

// Call it only for a descriptor that has a surrogateType, which is dereferenced unless the
// selector is null. A missing registration is a GameError and not a DecodeError, since the stream
// is not at fault.
const Surrogate& RequireSurrogate(const Descriptor& type, const SurrogateSelector* selector) {
    const Surrogate* surrogate = selector != nullptr ? selector->Find(*type.surrogateType) : nullptr;
    if (surrogate == nullptr) {
        throw GameError("No surrogate is registered for a value type of the record");
    }
    return *surrogate;
}

// Hostile input could repair the same shared string a million times; the first few lines tell the story.
constexpr size_t kMaxRepairsListed = 20;

// Serves a single walk over one graph: the budget, path and repair count carry on from call to
// call and are not reset. It keeps a reference to the graph and views of its names, so the graph
// must outlive it.
class Mapper {
public:
    // An object that many values refer to is mapped again for each of them, so output is not
    // bounded by input by itself. The budget sets the bound: 1000 input bytes allow 32,000 +
    // 1,048,576 = 1,080,576 bytes to be charged.
    Mapper(const Graph& graph, size_t inputSize, const SurrogateSelector* surrogates)
        : _graph(graph), _surrogates(surrogates), _budget(32 * inputSize + (size_t{1} << 20)) {}

    // What MapRoot repaired; nothing is reported of a stream that fails.
    NrbfRepairs& Repairs() { return _repairs; }

    void MapRoot(const Descriptor& type, void* out) {
        const Object& root = _graph.objects[_graph.root];
        if (root.kind != Object::Kind::Class) {
            Fail(root, "the root is not a record");
        }
        MapRecord(root, type, out);
        // With 25 repairs the list holds 20 lines followed by "5 more repairs".
        if (_repairCount > kMaxRepairsListed) {
            _repairs.push_back(fmt::format("{} more repairs", _repairCount - kMaxRepairsListed));
        }
    }

private:
    // One step from the root towards the value being mapped. `name` is a view and stays empty for
    // a list element.
    struct PathPart {
        std::string_view name;
        int64_t index;  // -1 for a field
    };

    // Joins the steps into text such as "Items[2].Name": a dot goes before a field name unless it
    // comes first, and never before an index.
    std::string PathText() const {
        std::string path;
        for (const PathPart& part : _path) {
            if (part.index >= 0) {
                path += fmt::format("[{}]", part.index);
            } else {
                if (!path.empty()) {
                    path += '.';
                }
                path += part.name;
            }
        }
        return path.empty() ? std::string("root record") : path;
    }

    // Values carry no position here, so callers pass the object that holds the bad value, or the
    // bad object itself, to give the byte offset.
    [[noreturn]] void Fail(const Object& at, const std::string& what) const {
        throw DecodeError(PathText() + ": " + what, at.offset);
    }

    // Counts each repair but formats text only for the first kMaxRepairsListed, so a flood of them
    // costs neither memory nor formatting time.
    void Repair(const Object& at, std::string_view what) {
        if (++_repairCount <= kMaxRepairsListed) {
            _repairs.push_back(fmt::format("{}: {} (at byte {})", PathText(), what, at.offset));
        }
    }

    // Comparing before subtracting keeps the unsigned budget from wrapping. Call it before the
    // allocation or copy it pays for, so that an excessive one is refused in advance.
    void Charge(size_t bytes, const Object& at) {
        if (bytes > _budget) {
            Fail(at, "the stream's shared objects expand beyond what its size allows");
        }
        _budget -= bytes;
    }

    std::string_view ClassName(const Object& object) const { return _graph.classes[object.classInfo].name; }

    std::string Describe(const Object& object) const {
        switch (object.kind) {
            case Object::Kind::Class:
                return fmt::format("\"{}\"", ClassName(object));
            case Object::Kind::String:
                return "a string";
            default:
                return "an array";
        }
    }

    std::string Describe(const Value& value) const {
        switch (value.kind) {
            case Value::Kind::Null:
            case Value::Kind::NullRun:
                return "null";
            case Value::Kind::Primitive:
                return std::string(Name(value.primitive));
            default:
                return Describe(_graph.objects[value.index]);
        }
    }

    // The class object a value stands for; null is the caller's business.
    const Object& RequireClass(const Value& value, std::string_view expected, const Object& owner) {
        if (value.kind != Value::Kind::Object || _graph.objects[value.index].kind != Object::Kind::Class) {
            Fail(owner, "expected \"" + std::string(expected) + "\", found " + Describe(value));
        }
        const Object& object = _graph.objects[value.index];
        // Lists of records and enumerations check the same class over and over.
        if (object.classInfo == _checkedClass && expected.data() == _checkedName.data() &&
            expected.size() == _checkedName.size()) {
            return object;
        }
        if (ClassName(object) != expected) {
            Fail(object, "expected \"" + std::string(expected) + "\", found " + Describe(object));
        }
        // Remembered only after a full comparison succeeded. The shortcut compares the expected
        // name's address and length, not its characters, so an equal name stored elsewhere just
        // takes the full comparison again.
        _checkedClass = object.classInfo;
        _checkedName = expected;
        return object;
    }

    // Names belong to the class and values to the object, in the same order: member m is named at
    // firstMember + m and its value is at first + m. The first match wins, and null means the
    // class has no such member.
    const Value* FindMember(const Object& object, std::string_view name) const {
        const ClassInfo& info = _graph.classes[object.classInfo];
        for (uint32_t m = 0; m < info.memberCount; ++m) {
            if (_graph.memberNames[info.firstMember + m] == name) {
                return &_graph.values[object.first + m];
            }
        }
        return nullptr;
    }

    // Wants the exact primitive type and converts nothing: an integer of another width is refused
    // where an Int32 is expected. The result is the raw bits, which the caller narrows or
    // reinterprets.
    uint64_t RequirePrimitive(const Value& value, PrimitiveType type, const Object& owner) {
        if (value.kind != Value::Kind::Primitive || value.primitive != type) {
            Fail(owner, "expected " + std::string(Name(type)) + ", found " + Describe(value));
        }
        return value.bits;
    }

    // Splits the stored 64 bits into ticks and kind. Ticks past the maximum are an error here, not
    // clamped as DateTime::FromCivil does.
    DateTime ToDateTime(uint64_t bits, const Object& owner) {
        DateTime date{static_cast<int64_t>(bits & kDateTimeTicksMask), DateTimeKind::Unspecified};
        if (date.ticks > DateTime::kMaxTicks) {
            Fail(owner, "date beyond the year 9999");
        }
        // The top two bits: unspecified, UTC, local, local in the repeated hour of a daylight saving change.
        uint64_t kind = bits >> 62;
        // Codes 2 and 3 both become Local, so the mark for the repeated hour is not kept.
        date.kind = kind == 0 ? DateTimeKind::Unspecified : kind == 1 ? DateTimeKind::Utc : DateTimeKind::Local;
        return date;
    }

    void MapString(const Value& value, std::string& out, const Object& owner) {
        if (value.kind != Value::Kind::Object || _graph.objects[value.index].kind != Object::Kind::String) {
            Fail(owner, "expected a string, found " + Describe(value));
        }
        const Object& string = _graph.objects[value.index];
        // Charged for each reference, not once per stored string, because every reference gets its
        // own copy.
        Charge(string.text.size(), owner);
        if (IsValidUtf8(string.text)) {
            out.assign(string.text);
            return;
        }
        // Each replacement takes three bytes for at least one of the input's.
        Charge(2 * string.text.size(), owner);
        // At worst, ten bad bytes become thirty: ten were charged before the check and twenty
        // after it.
        out = ReplaceInvalidUtf8(string.text);
        Repair(string, "ill-formed UTF-8 replaced with U+FFFD");
    }

    // Dispatches on what the record expects, not on what the stream holds; the branches then check
    // that the two agree. `out` must point to the C++ type that `type.kind` stands for, since the
    // casts are unchecked. `owner` is the object holding the value and gives errors their
    // position. Kinds without a null case of their own reject null through the check for a
    // primitive or a class.
    void MapValue(const Value& value, const Descriptor& type, void* out, const Object& owner) {
        bool null = value.kind == Value::Kind::Null || value.kind == Value::Kind::NullRun;
        switch (type.kind) {
            case Kind::Bool:
                *static_cast<bool*>(out) = RequirePrimitive(value, PrimitiveType::Boolean, owner) != 0;
                return;
            case Kind::Int32: {
                auto bits = static_cast<uint32_t>(RequirePrimitive(value, PrimitiveType::Int32, owner));
                *static_cast<int32_t*>(out) = static_cast<int32_t>(bits);
                return;
            }
            case Kind::Float: {
                // The bits are reinterpreted, not converted as a number, so the float is exactly
                // the one stored.
                auto bits = static_cast<uint32_t>(RequirePrimitive(value, PrimitiveType::Single, owner));
                *static_cast<float*>(out) = std::bit_cast<float>(bits);
                return;
            }
            case Kind::DateTime:
                *static_cast<DateTime*>(out) =
                    ToDateTime(RequirePrimitive(value, PrimitiveType::DateTime, owner), owner);
                return;
            case Kind::String:
                if (null) {
                    Fail(owner, "null where a string is required");
                }
                MapString(value, *static_cast<std::string*>(out), owner);
                return;
            case Kind::NullableString: {
                auto& text = *static_cast<std::optional<std::string>*>(out);
                if (null) {
                    text.reset();
                    return;
                }
                MapString(value, text.emplace(), owner);
                return;
            }
            case Kind::Enum:
                return MapEnum(value, type, out, owner);
            case Kind::Surrogate:
                return MapSurrogate(value, type, out, owner);
            case Kind::Record:
                if (null) {
                    type.reset(out);
                    return;
                }
                return MapRecord(RequireClass(value, type.name, owner), type, out);
            case Kind::List:
                return MapList(value, type, out, owner);
        }
    }

    // Accepts a bare Int32 or a class object of the enumeration's name with a value member. The
    // number is not compared with the known enumerators, so one this program doesn't define is
    // stored as it is.
    void MapEnum(const Value& value, const Descriptor& type, void* out, const Object& owner) {
        // The standard reader takes an enumeration's underlying value for the enumeration.
        if (value.kind == Value::Kind::Primitive && value.primitive == PrimitiveType::Int32) {
            auto raw = static_cast<int32_t>(static_cast<uint32_t>(value.bits));
            // Copies four bytes because the enumeration's own C++ type is unknown here; it must
            // therefore be four bytes wide.
            std::memcpy(out, &raw, sizeof raw);
            return;
        }
        const Object& object = RequireClass(value, type.name, owner);
        const Value* member = FindMember(object, kEnumValueMember);
        if (member == nullptr) {
            Fail(object, "enumeration without a value");
        }
        auto raw = static_cast<int32_t>(static_cast<uint32_t>(RequirePrimitive(*member, PrimitiveType::Int32, object)));
        std::memcpy(out, &raw, sizeof raw);
    }

    // Unlike a record's fields, every component must be present, and a null is refused by
    // RequireClass.
    void MapSurrogate(const Value& value, const Descriptor& type, void* out, const Object& owner) {
        const Surrogate& surrogate = RequireSurrogate(type, _surrogates);
        const Object& object = RequireClass(value, surrogate.typeName, owner);
        // Room for four: the descriptor's componentCount must not exceed that, and the surrogate
        // must name at least as many members.
        float components[4] = {};
        for (int i = 0; i < type.componentCount; ++i) {
            const Value* member = FindMember(object, surrogate.members[i]);
            if (member == nullptr) {
                Fail(object, "member \"" + surrogate.members[i] + "\" is missing");
            }
            components[i] =
                std::bit_cast<float>(static_cast<uint32_t>(RequirePrimitive(*member, PrimitiveType::Single, object)));
        }
        // Reached only when all components were read, so the target never receives half a value.
        type.setComponents(out, components);
    }

    // Goes through the stream's members and looks up a field for each. A member without a field
    // falls through the inner loop unread, and a field without a member is not touched, so it
    // keeps what `out` already held.
    void MapRecord(const Object& object, const Descriptor& type, void* out) {
        const ClassInfo& info = _graph.classes[object.classInfo];
        if (info.name != type.name) {
            Fail(object, "expected \"" + std::string(type.name) + "\", found " + Describe(object));
        }
        // Paid on every visit, which also stops objects that refer back to themselves from being
        // expanded without end.
        Charge(type.size, object);
        // One bit per field, so a descriptor can have at most 64 fields; a shift beyond that would
        // be undefined.
        uint64_t seen = 0;
        for (uint32_t m = 0; m < info.memberCount; ++m) {
            std::string_view name = _graph.memberNames[info.firstMember + m];
            for (size_t f = 0; f < type.fields.size(); ++f) {
                const Field& field = type.fields[f];
                if (field.name != name) {
                    continue;
                }
                if ((seen >> f & 1) != 0) {
                    Fail(object, "member \"" + std::string(name) + "\" appears twice");
                }
                seen |= uint64_t{1} << f;
                // The part stays on the path while the value is mapped, so a failure deeper down
                // names the whole route. A throw skips the pop, and the Mapper is not used after
                // one.
                _path.push_back({name, -1});
                MapValue(_graph.values[object.first + m], *field.type, field.access(out), object);
                _path.pop_back();
                break;
            }
        }
    }

    // Gives the name a stream uses for the element type. MapList expects it as the list's type
    // argument and CheckItems as the type of the items array. Enumerations and records fall to the
    // default and use the descriptor's own name.
    std::string_view ElementTypeName(const Descriptor& element) const {
        switch (element.kind) {
            case Kind::Int32:
                return SystemTypeName(PrimitiveType::Int32);
            case Kind::Float:
                return SystemTypeName(PrimitiveType::Single);
            case Kind::DateTime:
                return SystemTypeName(PrimitiveType::DateTime);
            case Kind::Bool:
                return SystemTypeName(PrimitiveType::Boolean);
            case Kind::String:
            case Kind::NullableString:
                return kStringTypeName;
            case Kind::Surrogate:
                return RequireSurrogate(element, _surrogates).typeName;
            default:
                return element.name;
        }
    }

    void MapList(const Value& value, const Descriptor& type, void* out, const Object& owner) {
        if (value.kind == Value::Kind::Null || value.kind == Value::Kind::NullRun) {
            type.listResize(out, 0);
            return;
        }
        const Descriptor& element = *type.element;
        std::string_view elementName = ElementTypeName(element);
        if (value.kind != Value::Kind::Object || _graph.objects[value.index].kind != Object::Kind::Class) {
            Fail(owner, "expected a list, found " + Describe(value));
        }
        const Object& list = _graph.objects[value.index];
        if (ListElementTypeName(ClassName(list)) != elementName) {
            Fail(list, "expected a list of \"" + std::string(elementName) + "\", found " + Describe(list));
        }
        // _size is the number of elements in use and _items may be longer: with a _size of 3 and
        // four items, the fourth is ignored.
        const Value* sizeValue = FindMember(list, "_size");
        const Value* itemsValue = FindMember(list, "_items");
        if (sizeValue == nullptr || itemsValue == nullptr) {
            Fail(list, "list without _items or _size");
        }
        auto size =
            static_cast<int32_t>(static_cast<uint32_t>(RequirePrimitive(*sizeValue, PrimitiveType::Int32, list)));
        if (size < 0) {
            Fail(list, "negative list size " + std::to_string(size));
        }
        // A null array is accepted only for an empty list; with a positive size there would be
        // nothing to read the elements from.
        if (itemsValue->kind != Value::Kind::Object) {
            if (itemsValue->kind == Value::Kind::Null && size == 0) {
                type.listResize(out, 0);
                return;
            }
            Fail(list, "list items are " + Describe(*itemsValue));
        }
        const Object& items = _graph.objects[itemsValue->index];
        // Must come before the length is used, because until then `items` may be any kind of
        // object, even a string.
        CheckItems(items, element, elementName, list);
        if (size > items.length) {
            Fail(list, "list size " + std::to_string(size) + " exceeds its " + std::to_string(items.length) + " items");
        }
        // Charged before the list is resized, so a huge size fails without allocating. Records pay
        // again in MapRecord: three of 40 bytes cost 120 here and 120 there.
        Charge(static_cast<size_t>(size) * element.size, list);
        // These arrays keep their elements as packed bytes in `text` rather than as entries in the
        // graph's values, so the loop below can't read them.
        if (items.kind == Object::Kind::PrimitiveArray) {
            auto* data = static_cast<char*>(type.listResize(out, static_cast<size_t>(size)));
            MapPrimitiveItems(items, element, data, static_cast<size_t>(size));
            return;
        }
        // A list of strings can't hold a null, but the standard writer writes one when the game's list held it:
        // dropping it keeps the rest of the list (every item the player owns) rather than losing the whole file.
        const bool dropNulls = element.kind == Kind::String;
        const size_t count = static_cast<size_t>(size);
        // Nulls are counted first so that the list is resized once, to its final length, and
        // `data` stays valid while it is filled.
        size_t kept = dropNulls ? count - CountNulls(items, count) : count;
        auto* data = static_cast<char*>(type.listResize(out, kept));
        // `index` is the position in the stream and `slot` the position in the list. For "a",
        // null, null, "b" two elements are kept, and "b" has index 3 but goes to slot 1.
        size_t index = 0;
        size_t slot = 0;
        for (uint32_t v = items.first; v < items.first + items.count && index < count; ++v) {
            const Value& item = _graph.values[v];
            bool null = item.kind == Value::Kind::NullRun || item.kind == Value::Kind::Null;
            // One NullRun stands for several nulls and may reach past _size into unused items, so
            // it is cut to what is left: a run of 5 at index 2 of 4 covers 2.
            size_t covers = std::min(item.kind == Value::Kind::NullRun ? size_t{item.index} : 1, count - index);
            if (null && dropNulls) {
                // A run is reported once, at the index of its first null.
                _path.push_back({{}, static_cast<int64_t>(index)});
                Repair(items, covers == 1 ? std::string("null element dropped from a list of strings")
                                          : fmt::format("{} null elements dropped from a list of strings", covers));
                _path.pop_back();
                index += covers;
                continue;
            }
            for (size_t k = 0; k < covers; ++k, ++index, ++slot) {
                _path.push_back({{}, static_cast<int64_t>(index)});
                // Tested after the index is on the path, so the message names the element. Only
                // nullable strings get past it with a null; each one in a run then fills its own
                // slot.
                if (null && element.kind != Kind::NullableString) {
                    Fail(items, "null element in a list");
                }
                MapValue(item, element, data + slot * element.size, items);
                _path.pop_back();
            }
        }
    }

    // How many of the first `count` elements of a value array are null.
    size_t CountNulls(const Object& items, size_t count) const {
        size_t index = 0;
        size_t nulls = 0;
        for (uint32_t v = items.first; v < items.first + items.count && index < count; ++v) {
            const Value& item = _graph.values[v];
            // Has to cut runs exactly as MapList does. MapList sizes the list by this count, and a
            // difference would leave slots unfilled or write past the end.
            size_t covers = std::min(item.kind == Value::Kind::NullRun ? size_t{item.index} : 1, count - index);
            if (item.kind == Value::Kind::NullRun || item.kind == Value::Kind::Null) {
                nulls += covers;
            }
            index += covers;
        }
        return nulls;
    }

    // Checks the array itself, since the list's class name says nothing about what _items really
    // refers to. Failures are reported at the list.
    void CheckItems(const Object& items, const Descriptor& element, std::string_view elementName, const Object& list) {
        bool single = items.arrayType == BinaryArrayType::Single && items.rank == 1;
        bool matches = false;
        switch (element.kind) {
            case Kind::Int32:
            case Kind::Float:
            case Kind::DateTime:
            case Kind::Bool:
                matches = items.kind == Object::Kind::PrimitiveArray &&
                          SystemTypeName(items.elementType.primitive) == elementName;
                break;
            case Kind::String:
            case Kind::NullableString:
                matches = items.kind == Object::Kind::ValueArray && items.elementType.binary == BinaryType::String;
                break;
            // Enumerations, surrogates and records may come from a library or from the system;
            // either class type will do, and the name decides.
            default:
                matches = items.kind == Object::Kind::ValueArray &&
                          (items.elementType.binary == BinaryType::Class ||
                           items.elementType.binary == BinaryType::SystemClass) &&
                          items.elementType.className == elementName;
                break;
        }
        if (!matches || !single) {
            Fail(list, "list items are not a one-dimensional array of \"" + std::string(elementName) + "\"");
        }
    }

    // Reads the first `size` elements from the array's packed bytes; MapList has already checked
    // `size` against the array's length.
    void MapPrimitiveItems(const Object& items, const Descriptor& element, char* data, size_t size) {
        const char* raw = items.text.data();
        for (size_t i = 0; i < size; ++i) {
            char* slot = data + i * element.size;
            if (element.kind == Kind::DateTime) {
                uint64_t bits;
                // Dates take eight bytes each, so element 2 starts at byte 16. memcpy is used
                // because the bytes need not be aligned for a 64-bit read.
                std::memcpy(&bits, raw + i * 8, 8);
                // Dates are validated one by one, so the index is needed in case ToDateTime fails.
                _path.push_back({{}, static_cast<int64_t>(i)});
                *reinterpret_cast<DateTime*>(slot) = ToDateTime(bits, items);
                _path.pop_back();
            } else {
                // Int32 and Single: four little-endian bytes each, exactly as held in memory here.
                std::memcpy(slot, raw + i * 4, 4);
            }
        }
    }

    const Graph& _graph;
    const SurrogateSelector* _surrogates;
    NrbfRepairs _repairs;
    // Keeps counting past the lines listed in _repairs; MapRoot reports the difference.
    size_t _repairCount = 0;
    // Bytes that may still be charged; it only ever goes down.
    size_t _budget;
    std::vector<PathPart> _path;
    // Stands for no class checked yet, so the first RequireClass does the full comparison.
    uint32_t _checkedClass = UINT32_MAX;
    std::string_view _checkedName;
};

}  // namespace

// Repairs are passed on only after MapRoot returns; if it throws, neither the caller's list nor
// the log receives any. Lines are appended, so what the list already held stays.
void MapNrbf(const Graph& graph, size_t inputSize, const Descriptor& type, void* record,
             const SurrogateSelector* surrogates, NrbfRepairs* repairs) {
    Mapper mapper(graph, inputSize, surrogates);
    mapper.MapRoot(type, record);
    for (std::string& line : mapper.Repairs()) {
        if (repairs != nullptr) {
            repairs->push_back(std::move(line));
        } else {
            Log::Warning("{}", line);
        }
    }
}

// The parsed graph is a temporary that lives until MapNrbf returns, which covers the Mapper's
// references and views into it.
void Decode(std::span<const uint8_t> bytes, const Descriptor& type, void* record, const SurrogateSelector* surrogates,
            NrbfRepairs* repairs) {
    MapNrbf(ParseNrbf(bytes), bytes.size(), type, record, surrogates, repairs);
}

}  // namespace engine::nrbf
