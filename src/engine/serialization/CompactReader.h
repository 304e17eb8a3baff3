#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/serialization/ByteReader.h"

namespace engine {

// Reads what CompactWriter writes. Every length is checked against what is left of the input; anything
// malformed throws DecodeError.
class CompactReader {
public:
    explicit CompactReader(ByteReader in) : _in(in) {}
    explicit CompactReader(std::span<const uint8_t> bytes) : _in(bytes) {}

    // The members' byte lengths, or nullopt when the header says there is no object.
    std::optional<std::vector<int32_t>> ReadObjectHeader();
    // A reader over the next member, `length` bytes long.
    CompactReader Member(int32_t length, const char* what);
    void Skip(int32_t length) { _in.Skip(static_cast<size_t>(length), "unknown member"); }

    int32_t ReadVarInt();
    int32_t ReadInt32(const char* what) { return _in.I32(what); }
    std::optional<std::string> ReadString(const char* what);
    // An element count (-1 for no list) of elements at least `minimumSize` bytes each.
    int32_t ReadCount(const char* what, size_t minimumSize);

    // Fails unless every byte was read: a member's length must match its content.
    void ExpectEnd(const char* what) const;
    size_t offset() const { return _in.offset(); }
    [[noreturn]] void Fail(const std::string& what) const { _in.Fail(what); }

private:
    ByteReader _in;
};

}  // namespace engine
