#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "platform/ICrashReporter.h"

namespace clamber {

// Our crash reporter: reports go to a folder of their own (see FatalCrashHandler for what a report holds) and are
// kept there for whoever looks after them; the game only tells of them at its next start. It keeps the last log
// lines from its construction on, so a report also tells what happened before reporting was switched on.
//
// One reporter exists at a time (the signal handlers are the process's); reporting ends with it.
class CrashReporter final : public ICrashReporter, public engine::ILogListener {
public:
    static constexpr std::string_view kFolderName = "CrashReports";
    // Enough to look back over several crashes, too few to fill a phone in a crash loop.
    static constexpr size_t kMaxKeptReports = 10;

    // `folder`: where reports go; `version`: the game's version written into them. Throws GameError while another
    // reporter exists.
    CrashReporter(std::filesystem::path folder, std::string version);
    ~CrashReporter() override;
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // The game's folder: "CrashReports" in the per-user data folder.
    static std::filesystem::path DefaultFolder();
    // The game's version, as the build names it.
    static std::string_view GameVersion();

    // Makes the folder if needed, checks that reports can be written there, and removes the oldest reports beyond
    // kMaxKeptReports (with a warning).
    engine::Task<CrashDependencies> CheckAndFixDependenciesAsync() override;
    // Throws GameError when the folder can't be opened.
    void EnableFatalReporting() override;
    std::vector<std::filesystem::path> PendingReports() const override;

    void OnLogLine(engine::LogLevel level, std::string_view line) override;

    const std::filesystem::path& folder() const { return _folder; }
    bool fatalReportingEnabled() const { return _enabled; }
    static bool IsReportName(std::string_view fileName);

private:
    std::filesystem::path _folder;
    std::string _version;
    bool _enabled = false;
};

}  // namespace clamber
