#include "engine/platform/ProcessClock.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

// The process's start in seconds of the boot clock: field 22 of /proc/self/stat, in clock ticks. The command
// name (field 2) is in parentheses and may hold spaces, so fields are counted from its closing one.
std::optional<double> StartOnBootClock() {
#if defined(__linux__)
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t name = stat.rfind(')');
    if (name == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    // Fields 3 to 21 come first.
    for (int i = 3; i <= 21 && (fields >> field); ++i) {
    }
    unsigned long long ticks = 0;
    const long perSecond = sysconf(_SC_CLK_TCK);
    if (!(fields >> ticks) || perSecond <= 0) {
        return std::nullopt;
    }
    return static_cast<double>(ticks) / static_cast<double>(perSecond);
#else
    return std::nullopt;
#endif
}

}  // namespace

double ProcessClock::SecondsSinceStart() {
#if defined(__linux__)
    static const std::optional<double> start = StartOnBootClock();
    timespec now{};
    if (start && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - *start;
    }
#endif
    static const auto first = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count();
}

}  // namespace engine
