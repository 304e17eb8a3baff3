#pragma once

#include <string_view>
#include <vector>

namespace clamber {

// The runs of decimal digits in `text`, in order: "Snow/Level12_Segment3" has "12" and "3". Catalogue
// addresses of levels and segments carry their numbers this way.
std::vector<std::string_view> DigitRuns(std::string_view text);

}  // namespace clamber
