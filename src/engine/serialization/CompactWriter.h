#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/serialization/ByteWriter.h"

namespace engine {

// The compact, version-tolerant binary layout: an object is a header byte with its member count (255: no
// object), the byte length of each member as a variable-length integer, then the members in declaration order.
// Lengths let a reader skip members it does not know and keep defaults for members it finds empty.
class CompactWriter {
public:
    static constexpr uint8_t kNoObject = 255;
    // Member counts from here up are refused: the header byte's top values are reserved.
    static constexpr int kMaxMembers = 250;

    explicit CompactWriter(std::string& out) : _out(out) {}

    // An object whose members were each encoded on their own; throws GameError for kMaxMembers or more.
    void WriteObject(std::span<const std::string_view> members);
    void WriteObject(std::initializer_list<std::string_view> members) {
        WriteObject({members.begin(), members.size()});
    }
    void WriteNoObject() { _out.U8(kNoObject); }

    // A value from -120 to 127 is one byte; otherwise a code byte and the value: 0x86 and one signed byte for
    // -128 to -121, 0x84 and an int16, 0x82 and an int32.
    void WriteVarInt(int32_t value);
    void WriteInt32(int32_t value) { _out.I32(value); }
    // The count of UTF-16 code units (-1 for none), then the units, little-endian. `text` must be valid UTF-8.
    void WriteString(const std::optional<std::string>& text);

private:
    ByteWriter _out;
};

}  // namespace engine
