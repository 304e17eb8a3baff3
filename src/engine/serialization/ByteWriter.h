/*
 * Appends integers, floats and raw bytes to a string owned by the caller, with values wider than a
 * byte going through one template.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

// Little-endian appends to a byte string.
class ByteWriter {
public:
    // Holds a reference, so `out` must outlive the writer. Existing content stays in front and
    // counts in size().
    explicit ByteWriter(std::string& out) : _out(out) {}

    void U8(uint8_t value) { _out.push_back(static_cast<char>(value)); }
    void I16(int16_t value) { Fixed(static_cast<uint16_t>(value)); }
    void I32(int32_t value) { Fixed(static_cast<uint32_t>(value)); }
    void U64(uint64_t value) { Fixed(value); }
    void F32(float value) { Fixed(std::bit_cast<uint32_t>(value)); }
    void Bytes(std::string_view bytes) { _out.append(bytes); }

    size_t size() const { return _out.size(); }
    std::string& out() { return _out; }

private:
    template <class U>
    void Fixed(U value) {
        char bytes[sizeof(U)];
        // Copies the machine's own byte order, which is little-endian only on a little-endian
        // machine.
        std::memcpy(bytes, &value, sizeof(U));
        _out.append(bytes, sizeof(U));
    }

    std::string& _out;
};

}  // namespace engine
