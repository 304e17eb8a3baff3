/*
 * Collects the runs in one pass; the views point into the caller's characters and are valid only
 * as long as those are.
 */
#include "content/DigitRuns.h"

namespace clamber {

std::vector<std::string_view> DigitRuns(std::string_view text) {
    std::vector<std::string_view> runs;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        size_t start = i;
        // The bound is tested first, so a run may end the text.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            ++i;
        }
        runs.push_back(text.substr(start, i - start));
    }
    return runs;
}

}  // namespace clamber
