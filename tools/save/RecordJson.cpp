/*
 * Converts between a record in memory and JSON without knowing its C++ type: the Descriptor tells
 * where each field lies and what kind it holds, and both directions recurse over it. ValueToJson
 * builds the JSON on the way out; JsonReader walks incoming JSON and writes into a record the
 * caller has already constructed. The reader passes a path down the recursion, so a GameError
 * names the place. Fields are written as they are met, so a throw may leave the record partly
 * filled.
 */
#include "RecordJson.h"

#include <cstring>
#include <limits>
#include <optional>

#include "engine/core/GameError.h"

namespace clamber {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::nrbf::Descriptor;
using engine::nrbf::Kind;
using json = nlohmann::ordered_json;

const char* KindName(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
        default:
            return "Unspecified";
    }
}

const engine::Surrogate& SurrogateOf(const Descriptor& type, const engine::SurrogateSelector& surrogates) {
    const engine::Surrogate* surrogate = surrogates.Find(*type.surrogateType);
    if (surrogate == nullptr) {
        throw engine::GameError("No surrogate is registered for a value type of the record");
    }
    return *surrogate;
}

// The pointer is cast by kind alone, so it must point to an object of exactly the type the
// descriptor describes.
json ValueToJson(const Descriptor& type, const void* value, const engine::SurrogateSelector& surrogates) {
    switch (type.kind) {
        case Kind::Bool:
            return *static_cast<const bool*>(value);
        case Kind::Int32:
            return *static_cast<const int32_t*>(value);
        case Kind::Float:
            // JSON numbers are held as double, so the float is widened exactly and 0.1f prints as
            // 0.10000000149011612; reading that back gives the same float.
            return *static_cast<const float*>(value);
        case Kind::DateTime: {
            const auto& date = *static_cast<const DateTime*>(value);
            return {{"iso", date.ToIsoString()}, {"ticks", date.ticks}, {"kind", KindName(date.kind)}};
        }
        case Kind::String:
            return *static_cast<const std::string*>(value);
        case Kind::NullableString: {
            const auto& text = *static_cast<const std::optional<std::string>*>(value);
            return text ? json(*text) : json(nullptr);
        }
        case Kind::Enum: {
            // Copied as raw bytes because the enum's real type isn't known here; its underlying
            // type must be 32 bits wide.
            int32_t raw;
            std::memcpy(&raw, value, sizeof raw);
            return raw;
        }
        case Kind::Surrogate: {
            const engine::Surrogate& surrogate = SurrogateOf(type, surrogates);
            // Room for four components, so componentCount must not exceed 4; members[i] names
            // component i.
            float components[4];
            type.getComponents(value, components);
            json object = json::object();
            for (int i = 0; i < type.componentCount; ++i) {
                object[surrogate.members[i]] = components[i];
            }
            return object;
        }
        case Kind::Record: {
            json object = json::object();
            for (const auto& field : type.fields) {
                // access gives a mutable pointer, through which the reader writes; here the field
                // is only read. ordered_json keeps insertion order, so the output follows the
                // order of the descriptor's fields.
                object[std::string(field.name)] =
                    ValueToJson(*field.type, field.access(const_cast<void*>(value)), surrogates);
            }
            return object;
        }
        case Kind::List: {
            json array = json::array();
            size_t size = type.listSize(value);
            // Elements are reached by byte offset, so the storage must be contiguous: with an
            // element size of 24, element 2 starts at byte 48.
            const auto* data = static_cast<const char*>(type.listData(value));
            for (size_t i = 0; i < size; ++i) {
                array.push_back(ValueToJson(*type.element, data + i * type.element->size, surrogates));
            }
            return array;
        }
    }
    return nullptr;
}

// The mirror of ValueToJson: Read dispatches on the kind and comes back to itself through Record
// and the list case. Types are checked before a value is taken out, so a mismatch gives a
// GameError with a path instead of the library's own exception.
class JsonReader {
public:
    explicit JsonReader(const engine::SurrogateSelector& surrogates) : _surrogates(surrogates) {}

    void Read(const json& value, const Descriptor& type, void* out, const std::string& path) {
        switch (type.kind) {
            case Kind::Bool:
                Expect(value.is_boolean(), path, "true or false");
                *static_cast<bool*>(out) = value.get<bool>();
                return;
            case Kind::Int32:
            case Kind::Enum: {
                // For an enum too, any number in the 32-bit range is accepted, whether or not the
                // enum declares it.
                int32_t number = Int32(value, path);
                std::memcpy(out, &number, sizeof number);
                return;
            }
            case Kind::Float:
                Expect(value.is_number(), path, "a number");
                *static_cast<float*>(out) = value.get<float>();
                return;
            case Kind::DateTime:
                *static_cast<DateTime*>(out) = Date(value, path);
                return;
            case Kind::String:
                Expect(value.is_string(), path, "a string");
                *static_cast<std::string*>(out) = value.get<std::string>();
                return;
            case Kind::NullableString: {
                Expect(value.is_string() || value.is_null(), path, "a string or null");
                auto& text = *static_cast<std::optional<std::string>*>(out);
                text = value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
                return;
            }
            case Kind::Surrogate:
                return Surrogate(value, type, out, path);
            case Kind::Record:
                return Record(value, type, out, path);
            case Kind::List: {
                Expect(value.is_array(), path, "an array");
                auto* data = static_cast<char*>(type.listResize(out, value.size()));
                for (size_t i = 0; i < value.size(); ++i) {
                    // The path grows with each level: field A at the root is "A", its second
                    // element "A[1]", and field B of that element "A[1].B".
                    Read(value[i], *type.element, data + i * type.element->size, path + "[" + std::to_string(i) + "]");
                }
                return;
            }
        }
    }

private:
    [[noreturn]] static void Fail(const std::string& path, const std::string& what) {
        throw engine::GameError((path.empty() ? std::string("the record") : path) + ": " + what);
    }

    static void Expect(bool condition, const std::string& path, const char* expected) {
        if (!condition) {
            Fail(path, std::string("expected ") + expected);
        }
    }

    static int32_t Int32(const json& value, const std::string& path) {
        Expect(value.is_number_integer(), path, "a whole number");
        // The library holds parsed non-negative integers as unsigned, so these are compared as
        // uint64_t: 18446744073709551615 taken as int64_t would be -1 and pass. 2147483648 is
        // refused, -2147483648 accepted.
        if (value.is_number_unsigned() ? value.get<uint64_t>() > std::numeric_limits<int32_t>::max()
                                       : value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                             value.get<int64_t>() > std::numeric_limits<int32_t>::max()) {
            Fail(path, "out of the 32-bit range");
        }
        return static_cast<int32_t>(value.get<int64_t>());
    }

    static DateTime Date(const json& value, const std::string& path) {
        Expect(value.is_object(), path, "an object with \"ticks\" or \"iso\"");
        // A date without "kind" is taken as local.
        DateTimeKind kind = DateTimeKind::Local;
        if (auto found = value.find("kind"); found != value.end()) {
            std::string name = found->is_string() ? found->get<std::string>() : "";
            if (name == "Utc") {
                kind = DateTimeKind::Utc;
            } else if (name == "Unspecified") {
                kind = DateTimeKind::Unspecified;
            } else if (name != "Local") {
                Fail(path, "kind must be \"Local\", \"Utc\" or \"Unspecified\"");
            }
        }
        // Ticks win over iso when both are present, as they are in the output of ValueToJson; an
        // edited iso counts only once ticks is removed.
        if (auto ticks = value.find("ticks"); ticks != value.end()) {
            Expect(ticks->is_number_integer(), path + ".ticks", "a whole number");
            int64_t count = ticks->get<int64_t>();
            // An unsigned count above the int64_t range turns negative in the conversion and is
            // caught by the first test.
            if (count < 0 || count > DateTime::kMaxTicks) {
                Fail(path + ".ticks", "outside the calendar");
            }
            return {count, kind};
        }
        if (auto iso = value.find("iso"); iso != value.end() && iso->is_string()) {
            if (std::optional<DateTime> date = DateTime::FromIsoString(iso->get<std::string>(), kind)) {
                return *date;
            }
            Fail(path + ".iso", "not a date like 2024-02-29T23:59:00.0000000");
        }
        Fail(path, "a date needs \"ticks\" or \"iso\"");
    }

    void Surrogate(const json& value, const Descriptor& type, void* out, const std::string& path) {
        Expect(value.is_object(), path, "an object");
        const engine::Surrogate& surrogate = SurrogateOf(type, _surrogates);
        // Starts from the value's present components, so members left out of the JSON keep them.
        // Nothing is written back until all members have passed, so a bad one leaves this value as
        // it was.
        float components[4] = {};
        type.getComponents(out, components);
        for (const auto& [name, member] : value.items()) {
            auto found = std::find(surrogate.members.begin(), surrogate.members.end(), name);
            if (found == surrogate.members.end()) {
                Fail(path + "." + name, "unknown member");
            }
            Expect(member.is_number(), path + "." + name, "a number");
            // The position in members is the component index: a match on the third name sets
            // components[2].
            components[found - surrogate.members.begin()] = member.get<float>();
        }
        type.setComponents(out, components);
    }

    // Driven by the JSON's keys, not by the descriptor's fields, so a field left out is never
    // touched and keeps what the caller put there.
    void Record(const json& value, const Descriptor& type, void* out, const std::string& path) {
        Expect(value.is_object(), path, "an object");
        for (const auto& item : value.items()) {
            const std::string& name = item.key();
            const json& member = item.value();
            auto field =
                std::find_if(type.fields.begin(), type.fields.end(), [&](const auto& f) { return f.name == name; });
            std::string fieldPath = path.empty() ? name : path + "." + name;
            if (field == type.fields.end()) {
                Fail(fieldPath, "no such field in " + std::string(type.name));
            }
            Read(member, *field->type, field->access(out), fieldPath);
        }
    }

    const engine::SurrogateSelector& _surrogates;
};

}  // namespace

json RecordToJson(const Descriptor& type, const void* record, const engine::SurrogateSelector& surrogates) {
    return ValueToJson(type, record, surrogates);
}

void RecordFromJson(const json& value, const Descriptor& type, void* record,
                    const engine::SurrogateSelector& surrogates) {
    JsonReader(surrogates).Read(value, type, record, "");
}

}  // namespace clamber
