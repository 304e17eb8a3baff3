#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LevelTool.h"

namespace clamber::test {

inline std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

// The fixture levels, their templates and segments, and the catalogue that lists them.
inline std::string Fixture(const std::string& path) {
    return SourcePath("tests/fixtures/levels/" + path);
}

inline std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What one run of the tool printed and returned.
struct ToolRun {
    int code;
    std::string out;
    std::string err;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
};

// Runs clamber-level as the command line would, with the fixtures' catalogue.
inline ToolRun RunTool(std::vector<std::string> args) {
    args.insert(args.begin(), {"--catalogue", Fixture("catalogue.json")});
    std::ostringstream out;
    std::ostringstream err;
    int code = RunLevelTool(args, out, err);
    return {code, out.str(), err.str()};
}

// A scratch folder of the running test, for copies of fixtures the tool rewrites: ctest runs tests side by side.
inline std::filesystem::path ScratchFolder() {
    std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("clamber_level_tool_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline std::string CopyToScratch(const std::string& fixture, const std::filesystem::path& folder) {
    std::filesystem::path copy = folder / std::filesystem::path(fixture).filename();
    std::filesystem::copy_file(Fixture(fixture), copy, std::filesystem::copy_options::overwrite_existing);
    return copy.string();
}

}  // namespace clamber::test
