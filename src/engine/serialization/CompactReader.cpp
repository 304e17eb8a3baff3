/*
 * Decodes object headers, counts and UTF-16 strings from a ByteReader, and throws DecodeError on
 * malformed input. ReadObjectHeader returns the member lengths; Member then cuts off one piece per
 * call, so it must be called in the header's order.
 */
#include "engine/serialization/CompactReader.h"

#include "engine/serialization/CompactWriter.h"
#include "engine/serialization/Utf8.h"

namespace engine {

std::optional<std::vector<int32_t>> CompactReader::ReadObjectHeader() {
    uint8_t count = _in.U8("object header");
    if (count == CompactWriter::kNoObject) {
        return std::nullopt;
    }
    if (count >= CompactWriter::kMaxMembers) {
        _in.Fail("invalid object header " + std::to_string(count));
    }
    std::vector<int32_t> lengths(count);
    for (int32_t& length : lengths) {
        // Noted before the read, so the error points at the length's first byte.
        size_t at = _in.offset();
        length = ReadVarInt();
        if (length < 0) {
            throw DecodeError("negative member length " + std::to_string(length), at);
        }
    }
    return lengths;
}

// `length` must not be negative, as the cast would make it huge; ReadObjectHeader rejects such
// lengths. This reader moves past the member even if the returned one is never read.
CompactReader CompactReader::Member(int32_t length, const char* what) {
    return CompactReader(_in.Sub(static_cast<size_t>(length), what));
}

int32_t CompactReader::ReadVarInt() {
    size_t at = _in.offset();
    auto code = static_cast<int8_t>(_in.U8("length"));
    // A byte from -120 to 127 is the value itself; lower ones tell how wide the value after them
    // is. So 05 is 5, and 84 2C 01 is 300.
    if (code >= -120) {
        return code;
    }
    switch (static_cast<uint8_t>(code)) {
        case 0x86:
            return static_cast<int8_t>(_in.U8("length"));
        case 0x84:
            return _in.I16("length");
        case 0x82:
            return _in.I32("length");
        default:
            throw DecodeError("unknown length code " + std::to_string(static_cast<uint8_t>(code)), at);
    }
}

int32_t CompactReader::ReadCount(const char* what, size_t minimumSize) {
    size_t at = _in.offset();
    int32_t count = _in.I32(what);
    // -1 passes and stands for null. Dividing avoids the overflow a product could have: 10 bytes
    // left allow at most 5 items of 2 bytes. ReadString relies on this check before it allocates.
    if (count < -1 || (count > 0 && static_cast<size_t>(count) > _in.remaining() / minimumSize)) {
        throw DecodeError(std::string("invalid ") + what + " " + std::to_string(count) + " with " +
                              std::to_string(_in.remaining()) + " bytes left",
                          at);
    }
    return count;
}

std::optional<std::string> CompactReader::ReadString(const char* what) {
    size_t at = _in.offset();
    int32_t count = ReadCount(what, 2);
    if (count < 0) {
        return std::nullopt;
    }
    std::u16string units(static_cast<size_t>(count), u'\0');
    for (char16_t& unit : units) {
        unit = static_cast<char16_t>(_in.I16(what));
    }
    std::optional<std::string> text = Utf16ToUtf8(units);
    if (!text) {
        throw DecodeError(std::string(what) + " holds an unpaired surrogate", at);
    }
    return text;
}

void CompactReader::ExpectEnd(const char* what) const {
    if (!_in.AtEnd()) {
        _in.Fail(std::string(what) + ": " + std::to_string(_in.remaining()) + " bytes left unread");
    }
}

}  // namespace engine
