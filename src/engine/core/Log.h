#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Hears every line the log writes out (those at or above the minimum level), right after it is written: a crash
// reporter keeping the last lines, for example. Called on the thread that logs, inside the logging call; a
// listener must not log, nor add or remove listeners, from there.
class ILogListener {
public:
    virtual ~ILogListener() = default;
    virtual void OnLogLine(LogLevel level, std::string_view line) = 0;
};

// The engine's log: three levels, plain text lines without prefixes.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Wanted(LogLevel::Info)) {
            Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
        }
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (Wanted(LogLevel::Warning)) {
            Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
        }
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (Wanted(LogLevel::Error)) {
            Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
        }
    }

    static void Write(LogLevel level, std::string_view line);
    // Whether a line of `level` goes anywhere (the output or a capture): lines nobody reads aren't even formatted,
    // so debug lines in per-step code cost nothing in a run that hides them.
    static bool Wanted(LogLevel level);
    // Lines below this level are dropped (the headless runner keeps its stdout for traces).
    static void SetMinimumLevel(LogLevel level);

    // A listener is heard until removed; removing one that isn't there does nothing.
    static void AddListener(ILogListener& listener);
    static void RemoveListener(ILogListener& listener);
};

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line written while it lives, for tests that assert log output. Nests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return _lines; }
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> _lines;
    LogCapture* _outer;
};

}  // namespace engine
