/*
 * Sends each log line to the innermost capture, then, if it reaches the minimum level, to stderr
 * and the listeners in the order they were added. All of this state is global to the process and
 * has no lock here.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

LogCapture* gCapture = nullptr;
LogLevel gMinimum = LogLevel::Info;
std::vector<ILogListener*> gListeners;

spdlog::logger& Logger() {
    // Created on first use; the pattern prints the bare text.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = spdlog::stderr_color_mt("clamber");
        created->set_pattern("%v");
        created->set_level(spdlog::level::info);
        return created;
    }();
    return *logger;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    // Comes before the level check, so a capture also gets lines the output hides.
    if (gCapture != nullptr) {
        gCapture->_lines.push_back({level, std::string(line)});
    }
    if (level < gMinimum) {
        return;
    }
    switch (level) {
        case LogLevel::Info:
            Logger().info(line);
            break;
        case LogLevel::Warning:
            Logger().warn(line);
            break;
        case LogLevel::Error:
            Logger().error(line);
            break;
    }
    for (ILogListener* listener : gListeners) {
        listener->OnLogLine(level, line);
    }
}

bool Log::Wanted(LogLevel level) {
    return gCapture != nullptr || level >= gMinimum;
}

void Log::SetMinimumLevel(LogLevel level) {
    gMinimum = level;
}

void Log::AddListener(ILogListener& listener) {
    gListeners.push_back(&listener);
}

void Log::RemoveListener(ILogListener& listener) {
    // Drops every entry of this listener, even if it was added twice.
    gListeners.erase(std::remove(gListeners.begin(), gListeners.end(), &listener), gListeners.end());
}

// Captures form a stack through _outer: while an inner one lives, the outer gets nothing. They
// must be destroyed in reverse order of creation.
LogCapture::LogCapture() : _outer(gCapture) {
    gCapture = this;
}

LogCapture::~LogCapture() {
    gCapture = _outer;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& line : _lines) {
        if (line.level == level && line.text == text) {
            return true;
        }
    }
    return false;
}

size_t LogCapture::Count(std::string_view text) const {
    size_t count = 0;
    for (const auto& line : _lines) {
        count += line.text == text ? 1 : 0;
    }
    return count;
}

}  // namespace engine
