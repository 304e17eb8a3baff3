/*
 * Looks after the folder of crash reports and connects the log to the fatal crash handler. From
 * construction on, log lines pass through OnLogLine into the handler's ring, whether or not
 * reporting is enabled. CheckAndFixDependenciesAsync belongs before EnableFatalReporting, because
 * it makes the folder that the handler then opens.
 */
#include "platform/CrashReporter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/GameError.h"
#include "engine/platform/DataFolder.h"
#include "platform/FatalCrashHandler.h"

#ifndef CLAMBER_VERSION
#define CLAMBER_VERSION "unknown"
#endif

namespace clamber {
namespace {

bool gReporterExists = false;

constexpr std::string_view kReportPrefix = "crash_";
constexpr std::string_view kReportExtension = ".txt";

}  // namespace

CrashReporter::CrashReporter(std::filesystem::path folder, std::string version)
    : _folder(std::move(folder)), _version(std::move(version)) {
    // A constructor that throws runs no destructor, so a refused second reporter leaves the flag
    // of the first one set.
    if (gReporterExists) {
        throw engine::GameError("A crash reporter exists already");
    }
    gReporterExists = true;
    engine::Log::AddListener(*this);
}

CrashReporter::~CrashReporter() {
    engine::Log::RemoveListener(*this);
    // The handler is removed only by a reporter that switched it on.
    if (_enabled) {
        FatalCrashHandler::Uninstall();
    }
    gReporterExists = false;
}

std::filesystem::path CrashReporter::DefaultFolder() {
    return std::filesystem::path(engine::DataFolder::Path()) / kFolderName;
}

std::string_view CrashReporter::GameVersion() {
    return CLAMBER_VERSION;
}

bool CrashReporter::IsReportName(std::string_view fileName) {
    // The strict comparison asks for at least one character between prefix and extension:
    // "crash_.txt" has exactly 6 + 4 characters and is refused.
    return fileName.size() > kReportPrefix.size() + kReportExtension.size() && fileName.starts_with(kReportPrefix) &&
           fileName.ends_with(kReportExtension);
}

engine::Task<CrashDependencies> CrashReporter::CheckAndFixDependenciesAsync() {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    // The second test catches a path that raised no error and still is not a folder.
    if (error || !std::filesystem::is_directory(_folder)) {
        co_return CrashDependencies{
            ECrashDependencyStatus::UnavailableFolder,
            "can't make " + _folder.string() + ": " + (error ? error.message() : std::string("not a folder"))};
    }
    // Creating a file in a folder takes both write and search permission.
    if (access(_folder.c_str(), W_OK | X_OK) != 0) {
        co_return CrashDependencies{ECrashDependencyStatus::UnavailableFolder,
                                    "can't write into " + _folder.string() + ": " + std::strerror(errno)};
    }
    std::vector<std::filesystem::path> reports = PendingReports();
    // The list is sorted oldest first, so with 13 reports the indices 0 to 2 go and the latest 10
    // stay. Adding on the left keeps the unsigned size from wrapping below zero when there are
    // fewer than 10.
    for (size_t i = 0; i + kMaxKeptReports < reports.size(); ++i) {
        if (std::filesystem::remove(reports[i], error)) {
            engine::Log::Warning("Removed the old crash report {} to keep the {} latest", reports[i].string(),
                                 kMaxKeptReports);
        } else {
            engine::Log::Warning("Can't remove the old crash report {}: {}", reports[i].string(), error.message());
        }
    }
    co_return CrashDependencies{};
}

void CrashReporter::EnableFatalReporting() {
    FatalCrashHandler::Install(_folder, _version);
    _enabled = true;
}

std::vector<std::filesystem::path> CrashReporter::PendingReports() const {
    std::vector<std::filesystem::path> reports;
    std::error_code error;
    // A folder that can't be opened yields an empty list, and an error while advancing ends the
    // walk with the reports found so far.
    for (std::filesystem::directory_iterator entry(_folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && IsReportName(entry->path().filename().string())) {
            reports.push_back(entry->path());
        }
    }
    // Names start with the time of the crash, so they sort oldest first.
    std::sort(reports.begin(), reports.end());
    return reports;
}

void CrashReporter::OnLogLine(engine::LogLevel level, std::string_view line) {
    FatalCrashHandler::RecordLogLine(level, line);
}

}  // namespace clamber
