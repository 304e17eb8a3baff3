/*
 * Turns a record into text by walking its runtime type description, so that two records can be
 * compared as strings. DumpRecord starts DumpValue at the path "root"; records and lists call it
 * again with a longer path for each field or element, and the other kinds end the recursion. All
 * lines gather in one string passed by reference. The value must really be of the described type,
 * since each case casts the pointer unchecked.
 */
#include "RecordDump.h"

#include <bit>
#include <cstring>
#include <optional>

#include <fmt/format.h>

namespace clamber::testing {
namespace {

using engine::nrbf::Descriptor;
using engine::nrbf::Kind;

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f || c == '"' || c == '\\') {
            out += fmt::format("\\u{:04x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

void DumpValue(std::string& out, const std::string& path, const Descriptor& type, const void* value,
               const engine::SurrogateSelector& surrogates) {
    out += path + " = ";
    switch (type.kind) {
        case Kind::Bool:
            out += *static_cast<const bool*>(value) ? "bool true\n" : "bool false\n";
            return;
        case Kind::Int32:
            out += fmt::format("int32 {}\n", *static_cast<const int32_t*>(value));
            return;
        case Kind::Float:
            // Bits rather than decimals, so nothing is rounded and -0 differs from 0: 1.0f prints
            // as 0x3f800000.
            out += fmt::format("float 0x{:08x}\n", std::bit_cast<uint32_t>(*static_cast<const float*>(value)));
            return;
        case Kind::DateTime: {
            const auto& date = *static_cast<const engine::DateTime*>(value);
            out += fmt::format("datetime {} {}\n", date.ticks, static_cast<int>(date.kind));
            return;
        }
        case Kind::String:
            out += "string \"" + Escape(*static_cast<const std::string*>(value)) + "\"\n";
            return;
        case Kind::NullableString: {
            const auto& text = *static_cast<const std::optional<std::string>*>(value);
            out += text ? "string \"" + Escape(*text) + "\"\n" : std::string("null\n");
            return;
        }
        case Kind::Enum: {
            int32_t raw;
            // The enum's C++ type isn't known here, so its four bytes are copied out; it must be
            // stored in 32 bits.
            std::memcpy(&raw, value, sizeof raw);
            out += fmt::format("enum {} {}\n", type.name, raw);
            return;
        }
        case Kind::Surrogate: {
            const engine::Surrogate* surrogate = surrogates.Find(*type.surrogateType);
            // Room for four floats, so componentCount may be at most 4.
            float components[4];
            type.getComponents(value, components);
            out += "record " + surrogate->typeName + "\n";
            for (int i = 0; i < type.componentCount; ++i) {
                out += fmt::format("{}.{} = float 0x{:08x}\n", path, surrogate->members[i],
                                   std::bit_cast<uint32_t>(components[i]));
            }
            return;
        }
        case Kind::Record:
            out += "record " + std::string(type.name) + "\n";
            for (const auto& field : type.fields) {
                DumpValue(out, path + "." + std::string(field.name), *field.type,
                          field.access(const_cast<void*>(value)), surrogates);
            }
            return;
        case Kind::List: {
            size_t size = type.listSize(value);
            out += fmt::format("list {}\n", size);
            const auto* data = static_cast<const char*>(type.listData(value));
            for (size_t i = 0; i < size; ++i) {
                // Elements lie element->size bytes apart: with a size of 8, element 2 starts at
                // data + 16.
                DumpValue(out, fmt::format("{}[{}]", path, i), *type.element, data + i * type.element->size,
                          surrogates);
            }
            return;
        }
    }
}

}  // namespace

std::string DumpRecord(const Descriptor& type, const void* record, const engine::SurrogateSelector& surrogates) {
    std::string out;
    DumpValue(out, "root", type, record, surrogates);
    return out;
}

}  // namespace clamber::testing
