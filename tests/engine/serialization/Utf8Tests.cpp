/*
 * Checks how ReplaceInvalidUtf8 repairs text, and that IsValidUtf8 accepts each result.
 */
#include <gtest/gtest.h>

#include "engine/serialization/Utf8.h"

namespace engine::testing {
namespace {

TEST(Utf8, IllFormedSequencesBecomeOneReplacementEachMaximalPart) {
    const std::string r = "\xEF\xBF\xBD";
    // E2 82 is the start of a possible character and becomes one replacement, whereas A0 can never
    // follow ED, so ED A0 80 becomes three. The literal with \xFF is split because the b after it
    // would be read as another hex digit.
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"well-formed text", "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80"},
        {"a lone bad byte",
         "a\xFF"
         "b",
         "a" + r + "b"},
        {"stray continuation bytes", "\x80\x80", r + r},
        {"a sequence cut short by another character", "\xE2\x82x", r + "x"},
        {"a sequence cut short by the end", "a\xF0\x9F\x98", "a" + r},
        {"an overlong form", "\xC0\xAF", r + r},
        {"an overlong three-byte form", "\xE0\x80\x80", r + r + r},
        {"a surrogate", "\xED\xA0\x80", r + r + r},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"a good character after a cut one", "\xC3\xC3\xA9", r + "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        std::string repaired = ReplaceInvalidUtf8(c.text);
        EXPECT_EQ(repaired, c.expected) << c.what;
        EXPECT_TRUE(IsValidUtf8(repaired)) << c.what;
    }
}

}  // namespace
}  // namespace engine::testing
