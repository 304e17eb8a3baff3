/*
 * Checks and repairs UTF-8 and converts it to and from UTF-16. IsValidUtf8 decodes each character
 * and tests the resulting value, while ReplaceInvalidUtf8 applies the same rules as byte ranges,
 * because it must also know how much of a broken sequence to drop. AppendUtf16 checks nothing and
 * reads as many bytes as the lead byte announces, so its text must already be well-formed.
 * Utf16ToUtf8 checks its own input and gives up at the first unpaired surrogate.
 */
#include "engine/serialization/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine {

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    const auto* end = p + text.size();
    // Names and most texts are ASCII: pass eight such bytes at a time.
    while (end - p >= 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        // The mask tests the top bit of all eight bytes, so byte order doesn't matter. One hit
        // ends the fast path for good: the loop below rescans this block and handles the rest.
        if ((word & 0x8080808080808080ull) != 0) {
            break;
        }
        p += 8;
    }
    while (p < end) {
        uint8_t lead = *p;
        if (lead < 0x80) {
            ++p;
            continue;
        }
        size_t length;
        uint32_t min;
        uint32_t code;
        if ((lead & 0xE0) == 0xC0) {
            length = 2, min = 0x80, code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, min = 0x800, code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, min = 0x10000, code = lead & 0x07;
        } else {
            return false;
        }
        // Must come before the continuation bytes are read: a sequence cut off by the end of the
        // text fails here instead of being read past it.
        if (static_cast<size_t>(end - p) < length) {
            return false;
        }
        for (size_t i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (p[i] & 0x3F);
        }
        // C0 AF decodes to 0x2F, below the two-byte minimum 0x80, so it is overlong; ED A0 80
        // decodes to the surrogate 0xD800. Leads F5 to F7 get this far and fail on the upper
        // limit.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        p += length;
    }
    return true;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    const auto* end = p + text.size();
    std::string out;
    out.reserve(text.size() + 8);
    while (p < end) {
        uint8_t lead = *p;
        size_t length = 0;
        // The second byte's range shuts out overlong forms, surrogates and code points above U+10FFFF.
        uint8_t low = 0x80;
        uint8_t high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        // Still 0 for bytes that can't begin a character: stray continuation bytes, C0, C1 and F5
        // upwards. Each one gets its own replacement.
        if (length == 0) {
            out += kReplacement;
            ++p;
            continue;
        }
        size_t valid = 1;
        while (valid < length && p + valid < end) {
            uint8_t next = p[valid];
            bool fits = valid == 1 ? next >= low && next <= high : (next & 0xC0) == 0x80;
            if (!fits) {
                break;
            }
            ++valid;
        }
        if (valid == length) {
            out.append(reinterpret_cast<const char*>(p), length);
        } else {
            out += kReplacement;
        }
        // Skips only the bytes that fitted, so the one that broke the sequence is examined again
        // as a possible lead. E2 82 41 gives one replacement for E2 82 and keeps the 41 as "A".
        p += valid;
    }
    return out;
}

void AppendUtf16(std::string_view utf8, std::u16string& out) {
    const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
    const auto* end = p + utf8.size();
    while (p < end) {
        uint32_t code;
        if (*p < 0x80) {
            code = *p++;
        } else if ((*p & 0xE0) == 0xC0) {
            code = (p[0] & 0x1Fu) << 6 | (p[1] & 0x3Fu);
            p += 2;
        } else if ((*p & 0xF0) == 0xE0) {
            code = (p[0] & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
            p += 3;
        } else {
            code = (p[0] & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
            p += 4;
        }
        if (code >= 0x10000) {
            // The 20 bits left are split between two units: U+1F600 becomes 0xF600, whose upper
            // bits 0x3D give D83D and lower bits 0x200 give DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        uint32_t code = utf16[i];
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 1 >= utf16.size() || utf16[i + 1] < 0xDC00 || utf16[i + 1] > 0xDFFF) {
                return std::nullopt;
            }
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            // The low surrogate was consumed with its high one; left in place, it would be taken
            // for an unpaired one in the next round.
            ++i;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return std::nullopt;
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            // For example, 0xE9 is written as C3 A9.
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

}  // namespace engine
