#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelToolRun.h"

namespace clamber::test {
namespace {

using ordered_json = nlohmann::ordered_json;

struct Tangents {
    const char* point;  // JSON pointer of a spline point
    float left[2];
    float right[2];
};

// level/corner: a right angle at (0, 0) from (-1, 0) up to (0, 1), tangent scale 0.1; level/ramp: two points (0, 0)
// and (4, 2) in the file's other layout, tangent scale 0.5, some handles left out.
const Tangents kSmoothed[] = {
    {"/objects/0/children/0/components/0/_points/0", {-0.1f, 0}, {0.1f, 0}},
    {"/objects/0/children/0/components/0/_points/1", {-0.0707107f, -0.0707107f}, {0.0707107f, 0.0707107f}},
    {"/objects/0/children/0/components/0/_points/2", {0, -0.1f}, {0, 0.1f}},
    {"/objects/0/children/1/components/0/_points/0", {-2, -1}, {2, 1}},
    {"/objects/0/children/1/components/0/_points/1", {-2, -1}, {2, 1}},
};

// The file with every handle taken out, so what is left can be compared.
ordered_json WithoutTangents(ordered_json document) {
    for (const Tangents& expected : kSmoothed) {
        ordered_json& point = document.at(ordered_json::json_pointer(expected.point));
        point.erase("LeftTangent");
        point.erase("RightTangent");
    }
    return document;
}

// The lines that hold no handle: neither the word nor only a number of a list written out one per line.
std::vector<std::string> LinesWithoutTangents(const std::string& text) {
    static const std::regex kNumberOnly(R"(\s*-?[0-9.e+-]+,?)");
    std::vector<std::string> kept;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find("Tangent") == std::string::npos && !std::regex_match(line, kNumberOnly)) {
            kept.push_back(line);
        }
    }
    return kept;
}

class LevelSmoothTest : public ::testing::Test {
protected:
    std::filesystem::path scratch = ScratchFolder();
    std::string level = CopyToScratch("smooth/level.json", scratch);
    std::string original = ReadText(level);
};

TEST_F(LevelSmoothTest, TangentsBecomeTheSplinesOwnSmoothing) {
    ToolRun run = RunTool({"smooth", level});
    EXPECT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{
                               level + ": level/corner: Spline2dController: 6 of 6 tangents smoothed",
                               level + ": level/ramp: Spline2dController: 4 of 4 tangents smoothed",
                               level + ": 2 splines smoothed, 10 tangents written",
                           }));
    ordered_json after = ordered_json::parse(ReadText(level));
    for (const Tangents& expected : kSmoothed) {
        const ordered_json& point = after.at(ordered_json::json_pointer(expected.point));
        for (int axis = 0; axis < 2; ++axis) {
            EXPECT_NEAR(point.at("LeftTangent").at(axis).get<float>(), expected.left[axis], 1e-6f) << expected.point;
            EXPECT_NEAR(point.at("RightTangent").at(axis).get<float>(), expected.right[axis], 1e-6f) << expected.point;
        }
    }
}

TEST_F(LevelSmoothTest, NothingButTangentsChanges) {
    ASSERT_EQ(RunTool({"smooth", level}).code, 0);
    const std::string after = ReadText(level);
    EXPECT_EQ(WithoutTangents(ordered_json::parse(after)), WithoutTangents(ordered_json::parse(original)))
        << "every other value, and the order of every key, as it was";
    // Byte for byte too: every line of the file's hand-written and generated parts stays, in its order; added
    // handles only add lines.
    std::vector<std::string> kept = LinesWithoutTangents(after);
    auto next = kept.begin();
    for (const std::string& line : LinesWithoutTangents(original)) {
        next = std::find(next, kept.end(), line);
        ASSERT_NE(next, kept.end()) << "lost or moved: " << line << "\nin:\n" << after;
        ++next;
    }
}

TEST_F(LevelSmoothTest, ASecondRunChangesNothing) {
    ASSERT_EQ(RunTool({"smooth", level}).code, 0);
    const std::string once = ReadText(level);
    ToolRun again = RunTool({"smooth", level});
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(again.Lines().back(), level + ": 2 splines smoothed, nothing changed");
    EXPECT_EQ(ReadText(level), once);
}

TEST_F(LevelSmoothTest, ALevelThatDoesntLoadIsNamedAndLeftAlone) {
    const std::string broken = CopyToScratch("broken/does_not_load.json", scratch);
    const std::string before = ReadText(broken);
    ToolRun run = RunTool({"smooth", broken});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{broken + ": level/finish: LevelFinish._colider: unknown field"}));
    EXPECT_EQ(ReadText(broken), before);
}

}  // namespace
}  // namespace clamber::test
