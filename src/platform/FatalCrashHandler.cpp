/*
 * Writes a text report when the process dies of a fatal signal or through std::terminate, then
 * hands over to whatever handled it before. Install opens the folder and prepares the storage up
 * front, so that the signal path can work from file-scope state and stack buffers. RecordLogLine
 * feeds the ring of log lines that ends a report. Code reached from OnFatalSignal has to stay
 * async-signal-safe: no allocation, no locks, no streams.
 */
#include "platform/FatalCrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <string>

#include "engine/core/GameError.h"

namespace clamber {
namespace {

struct FatalSignal {
    int number;
    const char* name;
};
constexpr FatalSignal kSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};
constexpr size_t kSignalCount = std::size(kSignals);
constexpr int kMaxFrames = 64;
constexpr size_t kReasonLength = 512;
// Room for the handler when the stack itself overflowed.
constexpr size_t kAltStackSize = 64 * 1024;

// Indexed like kSignals: entry i holds the action that Install replaced for signal i, to be put
// back on a crash or by Uninstall.
struct sigaction gPrevious[kSignalCount];
std::terminate_handler gPreviousTerminate = nullptr;
bool gInstalled = false;
// True only if gAltStack was registered, so that Uninstall leaves a stack set up by someone else
// alone.
bool gOwnAltStack = false;
// The report folder as an open descriptor, or -1. With it the handler creates its file by bare
// name through openat and builds no path.
int gFolder = -1;
char gVersion[FatalCrashHandler::kVersionLength] = {};
// Set by the first report of the process.
volatile sig_atomic_t gReported = 0;
alignas(16) char gAltStack[kAltStackSize];

// The ring of the last log lines: written on the main thread, read by the handler. A line being written when the
// crash comes may come out cut; every index and length stays in range.
char gLines[FatalCrashHandler::kLogLines][FatalCrashHandler::kLogLineLength];
std::atomic<uint32_t> gLengths[FatalCrashHandler::kLogLines];
// Counts the lines written, not the slots in use; the slot of a line is its number modulo
// kLogLines.
std::atomic<uint32_t> gLinesWritten{0};

// Text in fixed storage, cut at its capacity: what the handler formats before writing.
template <size_t Capacity>
class FixedText {
public:
    void Append(const char* text) {
        // One byte is kept for the terminator: a capacity of 24 holds 23 characters, enough for
        // the 20 digits of the largest uint64_t.
        while (*text != '\0' && _used + 1 < Capacity) {
            _data[_used++] = *text++;
        }
        _data[_used] = '\0';
    }
    // At least `width` digits, zero-padded.
    void AppendNumber(uint64_t value, int width = 1) {
        char digits[24];
        int count = 0;
        // Digits come out lowest first and are appended backwards below. For 7 with width 2 one
        // digit is stored, one zero is padded and the text is "07"; the do loop makes 0 itself
        // print as one digit.
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (int pad = count; pad < width; ++pad) {
            Append("0");
        }
        while (count > 0) {
            const char digit[2] = {digits[--count], '\0'};
            Append(digit);
        }
    }
    const char* c_str() const { return _data; }
    size_t size() const { return _used; }

private:
    char _data[Capacity] = {};
    size_t _used = 0;
};

// Buffered writes to a descriptor, for the handler: fixed storage, write(2) only.
class SafeWriter {
public:
    explicit SafeWriter(int fd) : _fd(fd) {}
    ~SafeWriter() { Flush(); }
    SafeWriter(const SafeWriter&) = delete;
    SafeWriter& operator=(const SafeWriter&) = delete;

    void Put(const char* text, size_t length) {
        for (size_t i = 0; i < length; ++i) {
            if (_used == sizeof(_buffer)) {
                Flush();
            }
            _buffer[_used++] = text[i];
        }
    }
    void Put(const char* text) { Put(text, strlen(text)); }
    void PutNumber(uint64_t value, int width = 1) {
        FixedText<24> digits;
        digits.AppendNumber(value, width);
        Put(digits.c_str(), digits.size());
    }
    void Flush() {
        size_t done = 0;
        // write may take only part of the buffer, so the loop continues from `done`. An
        // interrupted call is repeated; any other failure drops the rest, and the emptied buffer
        // can still accept later text.
        while (done < _used) {
            ssize_t written = write(_fd, _buffer + done, _used - done);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                break;
            }
            done += static_cast<size_t>(written);
        }
        _used = 0;
    }

private:
    int _fd;
    char _buffer[1024];
    size_t _used = 0;
};

struct CivilTime {
    int64_t year;
    unsigned month, day, hour, minute, second;
};

// UTC from seconds since 1970, by arithmetic alone (gmtime is not async-signal-safe).
CivilTime ToCivil(int64_t seconds) {
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Division rounds toward zero, so times before 1970 need a step back: -1 second gives day 0
    // and rest -1, which becomes day -1 and 86399, or 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Days to a proleptic Gregorian date, counting 400-year eras from 0000-03-01.
    days += 719468;
    // An era of 400 years has 146097 days; the subtraction of 146096 turns the truncating division
    // into a floor for negative days.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Takes the leap days out before dividing by 365. For 1970-01-01 `days` is 719468, so the era
    // is 4, the day of the era 135080, the year of the era 369 and the day of the year 306.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March, which puts the leap day at the end of the year. Day 306 gives
    // shifted month 10 and day 1; 10 maps to January, and since January and February belong to the
    // next calendar year, 369 + 1600 + 1 makes 1970.
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int64_t year = static_cast<int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    return {year,
            month,
            day,
            static_cast<unsigned>(rest / 3600),
            static_cast<unsigned>(rest / 60 % 60),
            static_cast<unsigned>(rest % 60)};
}

void PutDate(SafeWriter& out, const CivilTime& time) {
    out.PutNumber(static_cast<uint64_t>(time.year), 4);
    out.Put("-");
    out.PutNumber(time.month, 2);
    out.Put("-");
    out.PutNumber(time.day, 2);
    out.Put(" ");
    out.PutNumber(time.hour, 2);
    out.Put(":");
    out.PutNumber(time.minute, 2);
    out.Put(":");
    out.PutNumber(time.second, 2);
    out.Put(" UTC");
}

// "crash_YYYYMMDD_HHMMSS_<pid>.txt".
FixedText<96> ReportName(const CivilTime& time) {
    FixedText<96> name;
    name.Append("crash_");
    name.AppendNumber(static_cast<uint64_t>(time.year), 4);
    name.AppendNumber(time.month, 2);
    name.AppendNumber(time.day, 2);
    name.Append("_");
    name.AppendNumber(time.hour, 2);
    name.AppendNumber(time.minute, 2);
    name.AppendNumber(time.second, 2);
    name.Append("_");
    name.AppendNumber(static_cast<uint64_t>(getpid()));
    name.Append(".txt");
    return name;
}

void PutLastLogLines(SafeWriter& out) {
    // Pairs with the release store in RecordLogLine, so the text and length of the counted lines
    // are visible here.
    const uint32_t written = gLinesWritten.load(std::memory_order_acquire);
    const uint32_t count = std::min<uint32_t>(written, FatalCrashHandler::kLogLines);
    for (uint32_t i = written - count; i != written; ++i) {
        const uint32_t slot = i % FatalCrashHandler::kLogLines;
        const uint32_t length =
            std::min<uint32_t>(gLengths[slot].load(std::memory_order_relaxed), FatalCrashHandler::kLogLineLength);
        out.Put(gLines[slot], length);
        out.Put("\n");
    }
}

// Writes the report of `reason`. Async-signal-safe.
void WriteReport(const char* reason) {
    // Without an open folder no report is written, but the callers still go on to the previous
    // handler.
    if (gFolder < 0) {
        return;
    }
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const CivilTime time = ToCivil(static_cast<int64_t>(now.tv_sec));
    const FixedText<96> name = ReportName(time);
    // O_EXCL keeps an existing report: if the name is already taken (same second, same process
    // id), the open fails and no new report is written.
    const int fd = openat(gFolder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return;
    }
    {
        // The inner block ends the writer before close(fd), because its destructor still flushes
        // to that descriptor.
        SafeWriter out(fd);
        out.Put("Clamber crash report\nTime: ");
        PutDate(out, time);
        out.Put("\nVersion: ");
        out.Put(gVersion);
        out.Put("\nReason: ");
        out.Put(reason);
        out.Put("\nBacktrace:\n");
        // backtrace_symbols_fd writes straight to the descriptor, past the writer's buffer, so the
        // text so far has to go out first or it would land after the frames.
        out.Flush();
        void* frames[kMaxFrames];
        const int depth = backtrace(frames, kMaxFrames);
        backtrace_symbols_fd(frames, depth, fd);
        out.Put("Last log lines:\n");
        PutLastLogLines(out);
    }
    close(fd);
}

void OnFatalSignal(int number, siginfo_t*, void*) {
    size_t index = 0;
    while (index < kSignalCount && kSignals[index].number != number) {
        ++index;
    }
    if (gReported == 0) {
        // Set before writing, so that a different fatal signal raised during the report skips to
        // the previous handler instead of starting a second report.
        gReported = 1;
        FixedText<64> reason;
        reason.Append("signal ");
        reason.AppendNumber(static_cast<uint64_t>(number));
        reason.Append(" (");
        reason.Append(index < kSignalCount ? kSignals[index].name : "unknown");
        reason.Append(")");
        WriteReport(reason.c_str());
    }
    // On to the handler that was there before; the signal is blocked until this returns, then delivered to it (a
    // fault would also recur on return).
    if (index < kSignalCount) {
        sigaction(number, &gPrevious[index], nullptr);
    } else {
        signal(number, SIG_DFL);
    }
    raise(number);
}

[[noreturn]] void OnTerminate() {
    if (gReported == 0) {
        gReported = 1;
        FixedText<kReasonLength> reason;
        if (std::exception_ptr current = std::current_exception()) {
            reason.Append("Uncaught exception: ");
            try {
                // Rethrowing is how the type and text behind an exception_ptr are reached; both
                // catch clauses keep the exception inside this function.
                std::rethrow_exception(current);
            } catch (const std::exception& error) {
                reason.Append(error.what());
            } catch (...) {
                reason.Append("(not a std::exception)");
            }
        } else {
            reason.Append("std::terminate called without an exception");
        }
        WriteReport(reason.c_str());
    }
    if (gPreviousTerminate != nullptr) {
        gPreviousTerminate();
    }
    // Reached if there was no previous handler or if it returned. abort raises SIGABRT, which can
    // enter OnFatalSignal; gReported is 1 by then, so that only passes the signal on.
    std::abort();
}

// Registers gAltStack unless the thread already has an alternate stack. The setting belongs to a
// single thread, so it serves the one that calls Install, and Uninstall has to run on that same
// thread to clear it.
void SetUpAltStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) == 0) {
        return;  // someone (a sanitizer) has one already
    }
    stack_t own{};
    own.ss_sp = gAltStack;
    own.ss_size = sizeof(gAltStack);
    gOwnAltStack = sigaltstack(&own, nullptr) == 0;
}

}  // namespace

void FatalCrashHandler::Install(const std::filesystem::path& folder, std::string_view version) {
    // The new folder is opened before the old one is closed, so a failure throws with the earlier
    // folder still in use.
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0) {
        throw engine::GameError("Can't open the crash report folder " + folder.string() + ": " + std::strerror(errno));
    }
    if (gFolder >= 0) {
        close(gFolder);
    }
    gFolder = opened;
    // A longer version is cut to leave room for the terminator, since the report prints gVersion
    // as a C string.
    const size_t length = std::min(version.size(), sizeof(gVersion) - 1);
    std::memcpy(gVersion, version.data(), length);
    gVersion[length] = '\0';
    // A repeated call changes only folder and version. Hooking in again would save OnFatalSignal
    // as its own predecessor, and a crash would then be passed back to it.
    if (gInstalled) {
        return;
    }
    // Loads the unwinder now: the first backtrace() may allocate, which the handler must not.
    void* warmUp[1];
    backtrace(warmUp, 1);
    SetUpAltStack();
    struct sigaction action {};
    action.sa_sigaction = OnFatalSignal;
    // SA_ONSTACK moves the handler to the alternate stack, without which it could not run after a
    // stack overflow; SA_SIGINFO selects the three-argument form of the handler.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kSignalCount; ++i) {
        sigaction(kSignals[i].number, &action, &gPrevious[i]);
    }
    gPreviousTerminate = std::set_terminate(OnTerminate);
    // Lets a new installation write a report of its own.
    gReported = 0;
    gInstalled = true;
}

void FatalCrashHandler::Uninstall() {
    if (gInstalled) {
        // The handlers come off before the folder is closed, so none of ours is still hooked in
        // when the descriptor goes away.
        for (size_t i = 0; i < kSignalCount; ++i) {
            sigaction(kSignals[i].number, &gPrevious[i], nullptr);
        }
        std::set_terminate(gPreviousTerminate);
        gPreviousTerminate = nullptr;
        if (gOwnAltStack) {
            stack_t disabled{};
            disabled.ss_flags = SS_DISABLE;
            sigaltstack(&disabled, nullptr);
            gOwnAltStack = false;
        }
        gInstalled = false;
    }
    if (gFolder >= 0) {
        close(gFolder);
        gFolder = -1;
    }
}

bool FatalCrashHandler::installed() {
    return gInstalled;
}

void FatalCrashHandler::RecordLogLine(engine::LogLevel level, std::string_view line) {
    const char* prefix = level == engine::LogLevel::Error     ? "Error: "
                         : level == engine::LogLevel::Warning ? "Warning: "
                                                              : "Info: ";
    const uint32_t index = gLinesWritten.load(std::memory_order_relaxed);
    const uint32_t slot = index % kLogLines;
    const size_t prefixLength = std::min(strlen(prefix), kLogLineLength);
    // The prefix counts toward the slot's size, and a longer line is cut. prefixLength was limited
    // to kLogLineLength above, so the subtraction can't wrap.
    const size_t lineLength = std::min(line.size(), kLogLineLength - prefixLength);
    std::memcpy(gLines[slot], prefix, prefixLength);
    std::memcpy(gLines[slot] + prefixLength, line.data(), lineLength);
    // The text carries no terminator; this length alone tells the reader where it ends.
    gLengths[slot].store(static_cast<uint32_t>(prefixLength + lineLength), std::memory_order_relaxed);
    // Raised last and with release order: whoever sees the new count also sees the line it counts.
    gLinesWritten.store(index + 1, std::memory_order_release);
}

}  // namespace clamber
