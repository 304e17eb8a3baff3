#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whether `text` is well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// `text` with every ill-formed sequence replaced by U+FFFD, one for each maximal part of a sequence that could
// have begun a character, as Unicode recommends.
std::string ReplaceInvalidUtf8(std::string_view text);

// UTF-16 code units of well-formed UTF-8 text (call IsValidUtf8 first).
void AppendUtf16(std::string_view utf8, std::u16string& out);

// UTF-8 of UTF-16 code units; nullopt when a surrogate is unpaired.
std::optional<std::string> Utf16ToUtf8(std::u16string_view utf16);

}  // namespace engine
