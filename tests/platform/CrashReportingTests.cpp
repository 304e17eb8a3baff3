/*
 * Checks crash reports by really crashing: the test forks, the child turns reporting on and dies,
 * and the parent reads the report from the folder they share. The parent then plays the next start
 * with a new reporter on that folder, which has to announce the report and leave it in place. Two
 * more tests cover a folder that can't be made and the removal of old reports. The dependency
 * check comes before fatal reporting is enabled, and its status decides whether that happens.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "platform/CrashReporter.h"
#include "platform/CrashReportingService.h"

namespace clamber::testing {
namespace {

enum class Crash { Segfault, Abort, UncaughtException };

void ThrowOutOfCheese() {
    throw engine::GameError("Out of cheese");
}

// Runs in the child: logs, switches reporting on and dies as asked. Never returns.
[[noreturn]] void CrashWithReporting(const std::filesystem::path& folder, Crash crash) {
    CrashReporter reporter(folder, "9.8.7");
    for (int i = 0; i < 40; ++i) {
        engine::Log::Info("line {}", i);
    }
    engine::Log::Info("Logged before reporting was switched on");
    auto dependencies = reporter.CheckAndFixDependenciesAsync();
    if (!dependencies.IsCompleted() || dependencies.Result().status != ECrashDependencyStatus::Available) {
        // _exit skips the exit handlers and stream flushes that the child copied from the test
        // process. 98 means the reporter wasn't ready and 99 that the crash didn't end the child;
        // the parent takes both for a failure.
        _exit(98);
    }
    reporter.EnableFatalReporting();
    // Too long for one report line: "Warning: " is 9 characters and 231 of the 500 x's are kept,
    // so the line is cut at 240.
    engine::Log::Warning("{}", std::string(500, 'x'));
    engine::Log::Warning("The last words");
    switch (crash) {
        case Crash::Segfault:
            // raise() returns if a signal handler does; the child then ends with 99.
            raise(SIGSEGV);
            break;
        case Crash::Abort:
            std::abort();
        case Crash::UncaughtException:
            // Out of a function that may not throw: straight to std::terminate.
            []() noexcept { ThrowOutOfCheese(); }();
            break;
    }
    _exit(99);
}

std::time_t ParseUtc(const std::string& text) {
    std::tm parts{};
    std::istringstream in(text);
    in >> std::get_time(&parts, "%Y-%m-%d %H:%M:%S");
    // timegm() reads the parts as UTC; mktime() would shift them by the local time zone and break
    // the comparison with std::time().
    return timegm(&parts);
}

struct CrashCase {
    const char* how;
    Crash crash;
    const char* reason;
};

TEST(CrashReportingTest, ACrashingProcessLeavesOneReportThatTheNextStartTellsOfAndKeeps) {
    const CrashCase cases[] = {
        {"a segmentation fault", Crash::Segfault, "Reason: signal 11 (SIGSEGV)\n"},
        {"an abort", Crash::Abort, "Reason: signal 6 (SIGABRT)\n"},
        {"an uncaught exception", Crash::UncaughtException, "Reason: Uncaught exception: Out of cheese\n"},
    };
    for (const CrashCase& crash : cases) {
        TemporaryFolder data;
        const std::filesystem::path folder = data.path() / "CrashReports";
        // before and after are whole seconds, like the time in the report, so a crash within the
        // same second still lies between them.
        const std::time_t before = std::time(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Never returns, so the child doesn't reach the parent's checks below.
            CrashWithReporting(folder, crash.crash);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const std::time_t after = std::time(nullptr);
        // Death by a signal passes, and so does an exit status from 1 to 97.
        ASSERT_FALSE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) >= 98))
            << crash.how << ": the child should have crashed, exit status " << status;

        std::vector<std::filesystem::path> reports;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            reports.push_back(entry.path());
        }
        ASSERT_EQ(reports.size(), 1u) << crash.how << ": exactly one report";
        const std::string name = reports.front().filename().string();
        // Date, time and the child's process id, as in crash_20250101_000012_7.txt for process 7.
        EXPECT_TRUE(std::regex_match(name, std::regex("crash_\\d{8}_\\d{6}_" + std::to_string(child) + "\\.txt")))
            << name;

        const std::string report = ReadText(reports.front());
        std::smatch time;
        ASSERT_TRUE(
            std::regex_search(report, time, std::regex("Time: (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) UTC\n")))
            << report;
        EXPECT_GE(ParseUtc(time[1]), before) << time[1];
        EXPECT_LE(ParseUtc(time[1]), after) << time[1];
        EXPECT_NE(report.find("Version: 9.8.7\n"), std::string::npos) << report;
        EXPECT_NE(report.find(crash.reason), std::string::npos) << report;
        const size_t backtrace = report.find("Backtrace:\n");
        const size_t lastLines = report.find("Last log lines:\n");
        ASSERT_NE(backtrace, std::string::npos) << report;
        ASSERT_NE(lastLines, std::string::npos) << report;
        // The heading with its newline is 11 characters, so an empty backtrace would put the next
        // heading exactly there; the strict comparison asks for something between the two.
        EXPECT_GT(lastLines, backtrace + std::string("Backtrace:\n").size()) << "the backtrace has frames\n" << report;

        const std::string lines = report.substr(lastLines);
        EXPECT_NE(lines.find("Info: Logged before reporting was switched on\n"), std::string::npos) << lines;
        EXPECT_NE(lines.find("Warning: The last words\n"), std::string::npos) << lines;
        EXPECT_NE(lines.find("Info: line 39\n"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("Info: line 10\n"), std::string::npos) << "only the last lines are kept\n" << lines;
        EXPECT_NE(lines.find("Warning: " + std::string(231, 'x') + "\n"), std::string::npos) << "a long line is cut\n"
                                                                                             << lines;

        // The next start.
        engine::LogCapture log;
        auto reporter = std::make_shared<CrashReporter>(folder, "9.8.8");
        CrashReportingService service;
        service.Construct(reporter);
        auto initialization = service.InitializeAsync();
        ASSERT_TRUE(initialization.IsCompleted());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                                 "A crash report from an earlier run is waiting: " + reports.front().string()))
            << crash.how;
        EXPECT_TRUE(reporter->fatalReportingEnabled());
        EXPECT_TRUE(std::filesystem::exists(reports.front())) << "the report is kept";
    }
}

TEST(CrashReportingTest, WithoutAUsableFolderTheGameGoesOnUnreported) {
    TemporaryFolder data;
    const std::filesystem::path folder = data.path() / "CrashReports";
    // The stream is a temporary, closed at the end of the statement, so a regular file occupies
    // the path and no directory can be made there.
    std::ofstream(folder) << "a file where the folder should be";
    auto reporter = std::make_shared<CrashReporter>(folder, "1.0.0");
    CrashReportingService service;
    service.Construct(reporter);
    engine::LogCapture log;
    auto initialization = service.InitializeAsync();
    ASSERT_TRUE(initialization.IsCompleted());
    EXPECT_FALSE(initialization.IsFaulted());
    EXPECT_TRUE(
        LogHas(log, engine::LogLevel::Error,
               "Could not resolve all crash reporting dependencies: UnavailableFolder (can't make " + folder.string()))
        << (log.lines().empty() ? "" : log.lines().back().text);
    EXPECT_TRUE(LogHas(log, engine::LogLevel::Error, "Crash reporting is not safe to use"));
    EXPECT_FALSE(reporter->fatalReportingEnabled());
}

TEST(CrashReportingTest, OnlyTheLatestReportsAreKept) {
    TemporaryFolder data;
    const std::filesystem::path folder = data.path() / "CrashReports";
    std::filesystem::create_directories(folder);
    // With 10 kept this writes 12 files, for the seconds 10 to 21. Counting from 10 gives each
    // name two digits there, so the names sort in the order of their times.
    const size_t written = CrashReporter::kMaxKeptReports + 2;
    for (size_t i = 0; i < written; ++i) {
        std::ofstream(folder / ("crash_20250101_0000" + std::to_string(10 + i) + "_7.txt")) << "report " << i;
    }
    std::ofstream(folder / "notes.txt") << "not a report";
    CrashReporter reporter(folder, "1.0.0");
    engine::LogCapture log;
    auto dependencies = reporter.CheckAndFixDependenciesAsync();
    ASSERT_TRUE(dependencies.IsCompleted());
    EXPECT_EQ(dependencies.Result().status, ECrashDependencyStatus::Available);

    const std::vector<std::filesystem::path> kept = reporter.PendingReports();
    ASSERT_EQ(kept.size(), CrashReporter::kMaxKeptReports);
    // PendingReports() gives the oldest first: 10 and 11 were removed, leaving 12 to 21.
    EXPECT_EQ(kept.front().filename(), "crash_20250101_000012_7.txt") << "the two oldest went";
    EXPECT_EQ(log.Count("Removed the old crash report " + (folder / "crash_20250101_000010_7.txt").string() +
                        " to keep the 10 latest"),
              1u);
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt")) << "other files are left alone";
}

}  // namespace
}  // namespace clamber::testing
