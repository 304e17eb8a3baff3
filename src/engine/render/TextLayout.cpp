/*
 * Breaks marked-up text into lines that fit a width and works out where each run and icon sits on
 * them. TokeniseText first cuts the string into words, icons and breaks; Build then adds those
 * tokens one by one to the last line, opening a new line when a token would pass the width.
 * Neighbouring words on a line merge into one run, so a line splits into segments only at icons. A
 * last pass trims the line ends and takes the block's size.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kIconOpen = "<sprite=";

float Measure(TTF_Font* font, const std::string& text) {
    if (text.empty()) {
        return 0;
    }
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    return static_cast<float>(width);
}

// Parses "<sprite=N>" at the start of `text`; the tag's length, or 0.
size_t IconTag(std::string_view text, int32_t& icon) {
    if (!text.starts_with(kIconOpen)) {
        return 0;
    }
    size_t close = text.find('>', kIconOpen.size());
    if (close == std::string_view::npos || close == kIconOpen.size()) {
        return 0;
    }
    std::string_view digits = text.substr(kIconOpen.size(), close - kIconOpen.size());
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), icon);
    // The number must fill the tag and fit: "12" passes, while "1x", "-1" and a value too big for
    // int32_t leave the tag as plain text.
    if (error != std::errc() || end != digits.data() + digits.size() || icon < 0) {
        return 0;
    }
    return close + 1;
}

}  // namespace

std::vector<TextToken> TokeniseText(std::string_view text) {
    std::vector<TextToken> tokens;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) {
            tokens.push_back({TextToken::Kind::Word, std::move(word), -1});
            word.clear();
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        int32_t icon = -1;
        if (c == '\n') {
            flush();
            tokens.push_back({TextToken::Kind::Break, {}, -1});
            ++i;
        } else if (size_t tag = IconTag(text.substr(i), icon); tag > 0) {
            flush();
            tokens.push_back({TextToken::Kind::Icon, {}, icon});
            i += tag;
        } else if (c == ' ') {
            // Spaces stay with the word before them, so that breaking after a word drops them.
            word += c;
            ++i;
            // Waits for the last space in a row: "a  b" gives "a  " and "b", and leading spaces
            // become a token of their own.
            if (i < text.size() && text[i] != ' ') {
                flush();
            }
        } else {
            word += c;
            ++i;
        }
    }
    flush();
    return tokens;
}

TextLayout TextLayout::Build(std::string_view text, TTF_Font* font, float maxWidth, float lineSpacing,
                             float iconScale) {
    TextLayout layout;
    layout.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing;
    layout.iconSize = static_cast<float>(TTF_FontHeight(font)) * iconScale;
    // One line exists from the start, so back() below is valid and empty text still measures one
    // font height.
    layout.lines.emplace_back();

    // Measures the line's last text run again after it grew: kerning and spaces are measured as drawn.
    auto place = [&](TextLine& line, const TextToken& token) {
        if (token.kind == TextToken::Kind::Icon) {
            line.segments.push_back({{}, token.icon, line.width, layout.iconSize});
        } else if (!line.segments.empty() && line.segments.back().icon < 0) {
            TextSegment& run = line.segments.back();
            run.text += token.text;
            run.width = Measure(font, run.text);
        } else {
            line.segments.push_back({token.text, -1, line.width, Measure(font, token.text)});
        }
        const TextSegment& last = line.segments.back();
        line.width = last.x + last.width;
    };
    auto widthWith = [&](const TextLine& line, const TextToken& token) {
        // Spaces before an icon do count, since they stay between the word and the icon.
        if (token.kind == TextToken::Kind::Icon) {
            return line.width + layout.iconSize;
        }
        if (!line.segments.empty() && line.segments.back().icon < 0) {
            const TextSegment& run = line.segments.back();
            // Trailing spaces don't count against the width: they vanish at a break.
            std::string candidate = run.text + token.text;
            // For text of spaces only, npos + 1 wraps to 0 and everything is erased.
            candidate.erase(candidate.find_last_not_of(' ') + 1);
            return run.x + Measure(font, candidate);
        }
        std::string trimmed = token.text;
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        return line.width + Measure(font, trimmed);
    };

    for (const TextToken& token : TokeniseText(text)) {
        if (token.kind == TextToken::Kind::Break) {
            layout.lines.emplace_back();
            continue;
        }
        TextLine* line = &layout.lines.back();
        // An empty line takes a token whatever its width, so a word wider than maxWidth sticks out
        // instead of leaving a blank line above it.
        if (maxWidth > 0 && !line->segments.empty() && widthWith(*line, token) > maxWidth) {
            layout.lines.emplace_back();
            // Adding a line may move the others in memory, so the pointer is taken again.
            line = &layout.lines.back();
        }
        place(*line, token);
    }
    for (TextLine& line : layout.lines) {
        // Spaces at the end of a line take no room when aligning.
        if (!line.segments.empty() && line.segments.back().icon < 0) {
            TextSegment& run = line.segments.back();
            size_t end = run.text.find_last_not_of(' ');
            run.text.erase(end == std::string::npos ? 0 : end + 1);
            run.width = Measure(font, run.text);
            line.width = run.x + run.width;
        }
        layout.size.x = std::max(layout.size.x, line.width);
    }
    // The last line counts its font height, not a full line step: three lines at a step of 20 and
    // a height of 18 make 2 * 20 + 18 = 58.
    layout.size.y =
        layout.lineHeight * static_cast<float>(layout.lines.size() - 1) + static_cast<float>(TTF_FontHeight(font));
    return layout;
}

}  // namespace engine
