#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace clamber::testing {

// Bytes as lower-case hex pairs separated by spaces ("02 06 ff"), and back.
inline std::string Hex(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        out += fmt::format("{:02x} ", c);
    }
    if (!out.empty()) {
        out.pop_back();
    }
    return out;
}

inline std::string Unhex(std::string_view hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 3) {
        out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

}  // namespace clamber::testing
