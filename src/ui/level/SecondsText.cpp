/*
 * Formats seconds with a point first, then swaps that one character for the translated separator.
 */
#include "ui/level/SecondsText.h"

#include <fmt/format.h>

#include "engine/localization/Localization.h"

namespace clamber {

std::string FormatSeconds(float seconds) {
    // The width of 5 counts the point and both decimals: 7.5 gives "07.50", 123.4 gives "123.40".
    std::string text = fmt::format("{:05.2f}", seconds);
    std::string separator = engine::Localization::Current().Translate("common_decimal_separator");
    if (const size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

}  // namespace clamber
