/*
 * Runs the level tool's entry point in-process with bad input and checks the exit code and the
 * stream that carries the message. A wrongly put command line returns 2 and writes to the error
 * stream only, while a catalogue that can't be read returns 1 and is reported on the output
 * stream.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "LevelTool.h"

namespace clamber::test {
namespace {

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* problem;
    // GoogleTest finds this through argument-dependent lookup and prints the case's name in a
    // failure instead of the struct's bytes.
    friend void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }
};

const UsageCase kWrongUsage[] = {
    {"NoCommand", {}, "clamber-level: no command"},
    {"UnknownCommand", {"tidy", "a.json"}, "clamber-level: unknown command \"tidy\""},
    {"CheckWithoutFiles", {"check"}, "clamber-level: check: wrong number of files"},
    {"SmoothTwoFiles", {"smooth", "a.json", "b.json"}, "clamber-level: smooth: wrong number of files"},
    {"MapWithoutPicture", {"map", "a.json"}, "clamber-level: map: wrong number of files"},
    {"CatalogueWithoutFile", {"--catalogue"}, "clamber-level: --catalogue needs a file"},
};

class LevelToolUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(LevelToolUsageTest, WrongUsageIsNamedWithTheUsageAndTouchesNothing) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunLevelTool(GetParam().args, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(err.str().starts_with(std::string(GetParam().problem) + "\nusage: clamber-level")) << err.str();
}

// The case names become the ends of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, LevelToolUsageTest, ::testing::ValuesIn(kWrongUsage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelToolTest, ABrokenCatalogueIsNamed) {
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> args{"--catalogue", "/no/such/catalogue.json", "check", "a.json"};
    EXPECT_EQ(RunLevelTool(args, out, err), 1);
    EXPECT_TRUE(out.str().starts_with("/no/such/catalogue.json: ")) << out.str();
}

}  // namespace
}  // namespace clamber::test
