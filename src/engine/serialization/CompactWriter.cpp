/*
 * Frames already encoded members into objects and writes the integers and strings they are made
 * of, appending everything to one ByteWriter. A nested object is encoded first and then passed in
 * as a member, because WriteObject needs its byte length before its content.
 */
#include "engine/serialization/CompactWriter.h"

#include <limits>

#include "engine/core/GameError.h"
#include "engine/serialization/Utf8.h"

namespace engine {

void CompactWriter::WriteObject(std::span<const std::string_view> members) {
    if (members.size() >= kMaxMembers) {
        throw GameError("An object of " + std::to_string(members.size()) + " members can't be written");
    }
    _out.U8(static_cast<uint8_t>(members.size()));
    for (std::string_view member : members) {
        if (member.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
            throw GameError("A member of more than 2 GiB can't be written");
        }
        WriteVarInt(static_cast<int32_t>(member.size()));
    }
    // Contents follow the last length: members of 4 and 200 bytes give 02, 04, 84 C8 00, then 204
    // bytes.
    for (std::string_view member : members) {
        _out.Bytes(member);
    }
}

void CompactWriter::WriteVarInt(int32_t value) {
    // One-byte values stop at -120 because the code bytes 0x82, 0x84 and 0x86 are -126, -124 and
    // -122 when read as signed bytes.
    if (value >= -120 && value <= 127) {
        _out.U8(static_cast<uint8_t>(static_cast<int8_t>(value)));
    } else if (value >= -128 && value <= -121) {
        _out.U8(0x86);
        _out.U8(static_cast<uint8_t>(static_cast<int8_t>(value)));
    } else if (value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max()) {
        _out.U8(0x84);
        _out.I16(static_cast<int16_t>(value));
    } else {
        _out.U8(0x82);
        _out.I32(value);
    }
}

void CompactWriter::WriteString(const std::optional<std::string>& text) {
    if (!text) {
        _out.I32(-1);
        return;
    }
    std::u16string units;
    AppendUtf16(*text, units);
    // Counts units, not UTF-8 bytes. An empty string writes 0, which keeps it distinct from no
    // string.
    _out.I32(static_cast<int32_t>(units.size()));
    for (char16_t unit : units) {
        _out.I16(static_cast<int16_t>(unit));
    }
}

}  // namespace engine
