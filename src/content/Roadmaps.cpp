/*
 * Builds each list once, on the first call for it, and hands out a reference to that same list
 * from then on.
 */
#include "content/Roadmaps.h"

namespace clamber {

const std::vector<std::string>& Roadmaps::All() {
    static const std::vector<std::string> all{std::string(kJungle), std::string(kSnow)};
    return all;
}

const std::vector<std::string>& Roadmaps::WithLevels() {
    static const std::vector<std::string> withLevels{std::string(kJungle), std::string(kSnow),
                                                     std::string(kMoneyLevel)};
    return withLevels;
}

}  // namespace clamber
