#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

struct _TTF_Font;

namespace engine {

// A piece of a laid-out line: a run of text, or an inline icon.
struct TextSegment {
    std::string text;  // empty for an icon
    int32_t icon = -1;
    float x = 0;  // from the line's start, pixels
    float width = 0;
};

struct TextLine {
    std::vector<TextSegment> segments;
    float width = 0;
};

// Text broken into lines for one font size: where each run and icon goes. Pure arithmetic over the font's
// measurements, so it is cheap to redo while searching for a best-fit size.
struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float iconSize = 0;
    glm::vec2 size{0.0f};  // of the whole block

    // `maxWidth` <= 0 lays out without wrapping. Icons are square, `iconScale` of the line height.
    static TextLayout Build(std::string_view text, _TTF_Font* font, float maxWidth, float lineSpacing,
                            float iconScale = 0.9f);
};

// A token of marked-up text: a word (with the spaces after it), an icon, or a line break.
struct TextToken {
    enum class Kind { Word, Icon, Break } kind;
    std::string text;
    int32_t icon = -1;
};
// Splits text at spaces, "\n" and "<sprite=N>" tags; anything that only looks like a tag stays text.
std::vector<TextToken> TokeniseText(std::string_view text);

}  // namespace engine
