#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/composition/Application.h"

namespace clamber {
namespace {

// A level and the replay that plays it through: how its first run must end, and for a portal
// where it leads.
struct LevelReplay {
    const char* scene;
    const char* expect;
    int32_t segment = 0;
    int32_t receiver = 0;
};

void PrintTo(const LevelReplay& replay, std::ostream* out) {
    *out << replay.scene;
}

const LevelReplay kReplays[] = {
    {"levels/dev/dev_1", "win"},
    {"levels/dev/dev_2", "win"},
    {"levels/dev/dev_3", "portal", 2, 1},
    {"levels/dev/dev_3_2", "win"},
    {"levels/dev/dev_4", "win"},
    // Jungle
    {"levels/jungle/level_1", "win"},
    {"levels/jungle/level_2", "win"},
    {"levels/jungle/level_3", "win"},
    {"levels/jungle/level_4", "win"},
    {"levels/jungle/level_5", "win"},
    {"levels/jungle/level_6", "win"},
    {"levels/jungle/level_7", "win"},
    {"levels/jungle/level_8", "win"},
    {"levels/jungle/level_9", "win"},
    {"levels/jungle/level_10", "win"},
    {"levels/jungle/level_11", "win"},
    {"levels/jungle/level_12", "win"},
    // Money levels
    {"levels/money/level_1", "win"},
    {"levels/money/level_2", "win"},
    {"levels/money/level_3", "win"},
    // "Snow": a first segment's replay ends at its portal, the next segment's starts at the receiver.
    {"levels/snow/level_1", "portal", 2, 1},
    {"levels/snow/level_1_2", "win"},
    {"levels/snow/level_2", "win"},
    {"levels/snow/level_3", "win"},
    {"levels/snow/level_4", "win"},
    {"levels/snow/level_5", "portal", 2, 1},
    {"levels/snow/level_5_2", "win"},
    {"levels/snow/level_6", "win"},
    {"levels/snow/level_7", "win"},
    {"levels/snow/level_8", "win"},
};

struct ReplayRun {
    int exitCode = -1;
    std::string outcome;  // the JSON line of --expect
    std::string steps;    // the --trace Player lines
    std::string errors;
};

ReplayRun Play(const LevelReplay& replay) {
    CommandLine line;
    line.headless = true;
    line.scene = replay.scene;
    line.input = std::string(CLAMBER_SOURCE_DIR) + "/assets/" + replay.scene + ".replay";
    // The expected end quits the run; this only bounds a replay that no longer ends.
    line.frames = 6000;
    line.expect = replay.expect;
    line.trace = "Player";
    std::ostringstream trace;
    std::ostringstream errors;
    ReplayRun run;
    run.exitCode = RunApplication(line, errors, trace);
    run.errors = errors.str();
    std::istringstream lines(trace.str());
    for (std::string text; std::getline(lines, text);) {
        if (text.rfind("{\"step\":", 0) == 0) {
            run.steps += text + "\n";
        } else if (text.rfind("{\"outcome\":", 0) == 0) {
            run.outcome = text;
        }
    }
    return run;
}

uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

class LevelReplayTest : public ::testing::TestWithParam<LevelReplay> {};

// Each level's replay reaches the end it was made for, and plays the same way every time: a change to the
// level, its objects or the movement that breaks the path shows here first.
TEST_P(LevelReplayTest, ReachesItsEndTheSameWayTwice) {
    const LevelReplay& replay = GetParam();
    ReplayRun first = Play(replay);
    ASSERT_EQ(first.exitCode, 0) << first.errors << first.outcome;
    std::string end = std::string("{\"outcome\":\"") + replay.expect + "\"";
    EXPECT_EQ(first.outcome.rfind(end, 0), 0u) << first.outcome;
    if (replay.segment != 0) {
        std::string target =
            ",\"segment\":" + std::to_string(replay.segment) + ",\"receiver\":" + std::to_string(replay.receiver) + "}";
        EXPECT_NE(first.outcome.find(target), std::string::npos) << first.outcome;
    }
    ASSERT_FALSE(first.steps.empty()) << "the run traced nothing";

    ReplayRun second = Play(replay);
    EXPECT_EQ(second.outcome, first.outcome);
    EXPECT_EQ(Fnv1a(second.steps), Fnv1a(first.steps)) << "the second run took another path";
}

// Named after the address below levels/, folders joined by '_' ("jungle_level_1").
INSTANTIATE_TEST_SUITE_P(Levels, LevelReplayTest, ::testing::ValuesIn(kReplays),
                         [](const ::testing::TestParamInfo<LevelReplay>& info) {
                             std::string name = std::string(info.param.scene).substr(sizeof("levels/") - 1);
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

}  // namespace
}  // namespace clamber
