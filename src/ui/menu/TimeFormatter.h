#pragma once

#include <cstdint>
#include <string>

namespace clamber {

class TimeFormatter {
public:
    // "H:MM": whole hours, then the minutes left over in two digits (1500 minutes are "25:00").
    static std::string FormatMinutesAsHoursAndMinutes(int32_t totalMinutes);
};

}  // namespace clamber
