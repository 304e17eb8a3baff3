#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"

namespace clamber {

// The part of crash reporting that runs while the process dies: handlers of the fatal signals (SIGSEGV, SIGBUS,
// SIGFPE, SIGILL, SIGABRT) and of uncaught exceptions that write one report into a folder opened beforehand.
//
// The signal handler is async-signal-safe: it allocates nothing and calls only what POSIX allows in a handler
// (clock_gettime, getpid, openat, write, close, sigaction, raise), plus backtrace and backtrace_symbols_fd, whose
// library is loaded at installation so that nothing is loaded in the handler. Everything it writes was copied
// into fixed buffers beforehand: the version, and the last log lines, kept in a ring as they are logged. After
// the report the signal goes on to the handler that was there before (the default one: the process ends).
//
// A report is "crash_<YYYYMMDD>_<HHMMSS>_<pid>.txt" (UTC) holding the time, the version, the reason, the backtrace
// and the last log lines. A process writes at most one: a crash while reporting, or the abort that follows an
// uncaught exception, adds none.
class FatalCrashHandler {
public:
    static constexpr size_t kLogLines = 32;
    // Longer lines are cut to this many bytes.
    static constexpr size_t kLogLineLength = 240;
    static constexpr size_t kVersionLength = 64;

    // Throws GameError when `folder` can't be opened. Installing again replaces the folder and version only.
    static void Install(const std::filesystem::path& folder, std::string_view version);
    // Puts the handlers that were there before back and closes the folder.
    static void Uninstall();
    static bool installed();

    // Keeps a log line for the next report (main thread; the ring is read by the handler).
    static void RecordLogLine(engine::LogLevel level, std::string_view line);
};

}  // namespace clamber
