/*
 * Turns a command line into one run of a level command and an exit code. The arguments are checked
 * completely before a session exists, so wrong usage returns 2 without assembling an engine. After
 * that, one session and one report are shared by whichever command runs, and its result is
 * returned unchanged. A standard exception that escapes the command becomes a reported problem and
 * exit code 1.
 */
#include "LevelTool.h"

#include <exception>
#include <vector>

#include "LevelChecker.h"
#include "LevelIdAssigner.h"
#include "LevelMap.h"
#include "LevelSession.h"
#include "Report.h"
#include "TangentSmoother.h"

namespace clamber {
namespace {

constexpr const char* kUsage =
    "usage: clamber-level [--catalogue FILE] smooth FILE\n"
    "       clamber-level [--catalogue FILE] ids FILE\n"
    "       clamber-level [--catalogue FILE] check FILE...\n"
    "       clamber-level [--catalogue FILE] map FILE OUT.png\n"
    "  smooth  recomputes the tangents of every spline of the level and writes them back\n"
    "  ids     gives every level object that needs one its persistent id and writes it back\n"
    "  check   reports every broken rule of the levels, one line each; fails if it finds any\n"
    "  map     draws the whole level from above into a PNG\n"
    "  --catalogue FILE  reads the content catalogue FILE instead of the game's assets/catalogue.json\n";

int Usage(std::ostream& err, const std::string& problem) {
    err << "clamber-level: " << problem << "\n" << kUsage;
    return 2;
}

}  // namespace

int RunLevelTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> words(args.begin(), args.end());
    std::string catalogue;
    // The option is recognised only in front of the command. Removing it with its value puts the
    // command first in either case: "--catalogue c.json check a.json" becomes "check a.json".
    if (!words.empty() && words[0] == "--catalogue") {
        if (words.size() < 2) {
            return Usage(err, "--catalogue needs a file");
        }
        catalogue = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.empty()) {
        return Usage(err, "no command");
    }
    const std::string command = words[0];
    std::vector<std::string> operands(words.begin() + 1, words.end());
    // Also false for help and for unknown commands, which is why both are handled before this is
    // tested. "map a.json" has one operand where two are needed, so it doesn't fit.
    const bool fits = command == "check"                        ? !operands.empty()
                      : command == "map"                        ? operands.size() == 2
                      : command == "smooth" || command == "ids" ? operands.size() == 1
                                                                : false;
    if (command == "help" || command == "--help" || command == "-h") {
        out << kUsage;
        return 0;
    }
    if (command != "check" && command != "map" && command != "smooth" && command != "ids") {
        return Usage(err, "unknown command \"" + command + "\"");
    }
    if (!fits) {
        return Usage(err, command + ": wrong number of files");
    }

    Report report(out);
    try {
        // Made inside the try, so a failure to read the catalogue or assemble the engine is
        // reported like a failure of the command itself.
        LevelSession session(catalogue);
        if (command == "smooth") {
            return TangentSmoother::Run(session, operands[0], report);
        }
        if (command == "ids") {
            return LevelIdAssigner::Run(session, operands[0], report);
        }
        if (command == "map") {
            return LevelMap::Run(session, operands[0], operands[1], report);
        }
        return LevelChecker(session, report).Run(operands);
    } catch (const std::exception& error) {
        // Load errors already name the file, the object and the field.
        report.Problem("", "", error.what());
        return 1;
    }
}

}  // namespace clamber
