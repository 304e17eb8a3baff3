#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "engine/serialization/DecodeError.h"

namespace engine {

// Save data is little-endian; so is every platform the game runs on.
static_assert(std::endian::native == std::endian::little);

// Little-endian reads from a byte span that never go past its end: a read of more than is left throws
// DecodeError naming what was being read.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes, size_t baseOffset = 0)
        : _data(bytes.data()), _size(bytes.size()), _base(baseOffset) {}

    size_t remaining() const { return _size - _position; }
    // Position in the whole input, for messages.
    size_t offset() const { return _base + _position; }
    bool AtEnd() const { return _position == _size; }

    [[noreturn]] void Fail(const std::string& what) const { throw DecodeError(what, offset()); }

    void Need(size_t count, const char* what) const {
        if (count > remaining()) {
            Fail(std::string("truncated ") + what + ": needs " + std::to_string(count) + " bytes, " +
                 std::to_string(remaining()) + " left");
        }
    }

    uint8_t U8(const char* what) {
        Need(1, what);
        return _data[_position++];
    }
    int16_t I16(const char* what) { return static_cast<int16_t>(Fixed<uint16_t>(what)); }
    int32_t I32(const char* what) { return static_cast<int32_t>(Fixed<uint32_t>(what)); }
    uint64_t U64(const char* what) { return Fixed<uint64_t>(what); }
    float F32(const char* what) { return std::bit_cast<float>(Fixed<uint32_t>(what)); }

    std::span<const uint8_t> Bytes(size_t count, const char* what) {
        Need(count, what);
        std::span<const uint8_t> result(_data + _position, count);
        _position += count;
        return result;
    }
    std::string_view Chars(size_t count, const char* what) {
        auto bytes = Bytes(count, what);
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
    void Skip(size_t count, const char* what) { Bytes(count, what); }

    // The unread bytes [position, position + count) as a reader of their own, positioned for messages.
    ByteReader Sub(size_t count, const char* what) {
        auto bytes = Bytes(count, what);
        return ByteReader(bytes, offset() - count);
    }

private:
    template <class U>
    U Fixed(const char* what) {
        Need(sizeof(U), what);
        U value;
        std::memcpy(&value, _data + _position, sizeof(U));
        _position += sizeof(U);
        return value;
    }

    const uint8_t* _data;
    size_t _size;
    size_t _position = 0;
    size_t _base;
};

}  // namespace engine
