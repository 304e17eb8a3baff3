/*
 * Writes a count of minutes as a clock-like text: 125 gives "2:05".
 */
#include "ui/menu/TimeFormatter.h"

#include <fmt/format.h>

namespace clamber {

std::string TimeFormatter::FormatMinutesAsHoursAndMinutes(int32_t totalMinutes) {
    return fmt::format("{}:{:02}", totalMinutes / 60, totalMinutes % 60);
}

}  // namespace clamber
