#pragma once

#include <string>

namespace clamber {

// Seconds as the result screens show them: at least two whole digits and two decimals ("07.50"), with the
// decimal separator of the current language.
std::string FormatSeconds(float seconds);

}  // namespace clamber
