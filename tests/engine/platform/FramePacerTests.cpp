#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/platform/FramePacer.h"

namespace engine {
namespace {

// A window loop on a virtual clock: each frame waits for its start, works `work` seconds, and presents, which
// with a refresh of `refresh` seconds (0: none) returns at the next refresh after the work.
struct Loop {
    double cap;
    double work;
    bool vsyncOn;  // what the renderer says
    double refresh;

    std::vector<double> Starts(double seconds, double stallAt = -1, double stall = 0) const {
        FramePacer pacer;
        std::vector<double> starts;
        double now = 0;
        bool stalled = false;
        while (true) {
            now = pacer.NextStart(now, cap, vsyncOn);
            if (now >= seconds) {
                return starts;
            }
            pacer.Start(now, cap);
            starts.push_back(now);
            now += work;
            if (!stalled && stallAt >= 0 && now >= stallAt) {
                now += stall;
                stalled = true;
            }
            if (refresh > 0) {
                now = std::ceil(now / refresh - 1e-9) * refresh;
            }
        }
    }
};

TEST(FramePacerTest, FramesKeepToTheCapWhetherOrNotVsyncWaits) {
    struct Case {
        const char* what;
        Loop loop;
        int framesInTenSeconds;
    };
    const Case cases[] = {
        {"no vsync", {1.0 / 60, 0.001, false, 0}, 600},
        {"vsync said to be on but never waiting (a virtual display)", {1.0 / 60, 0.001, true, 0}, 600},
        {"vsync at 60 Hz", {1.0 / 60, 0.005, true, 1.0 / 60}, 600},
        {"vsync at 120 Hz under a cap of 60", {1.0 / 60, 0.005, true, 1.0 / 120}, 600},
        {"vsync at 60 Hz under a cap of 30", {1.0 / 30, 0.001, true, 1.0 / 60}, 300},
        {"frames slower than the cap", {1.0 / 60, 0.025, false, 0}, 400},
        {"no cap", {0, 0.004, false, 0}, 2500},
    };
    for (const Case& c : cases) {
        const std::vector<double> starts = c.loop.Starts(10.0);
        EXPECT_NEAR(static_cast<double>(starts.size()), c.framesInTenSeconds, 1) << c.what;
        if (c.loop.refresh > 0 && c.loop.cap > 0) {
            // From the second on (the first one starts the schedule), frames are a refresh or a cap apart: none
            // waits past the refresh it was meant for.
            for (size_t i = 2; i < starts.size(); ++i) {
                EXPECT_NEAR(starts[i] - starts[i - 1], std::max(c.loop.cap, c.loop.refresh), 1e-6)
                    << c.what << ", frame " << i;
            }
        }
    }
}

TEST(FramePacerTest, AfterAStallFramesGoOnAtTheCapWithoutABurst) {
    const Loop loop{1.0 / 60, 0.001, false, 0};
    const std::vector<double> starts = loop.Starts(3.0, 1.0, 0.5);
    size_t resumed = 0;
    while (starts[resumed] < 1.5) {
        ++resumed;
    }
    for (size_t i = resumed; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i] - starts[i - 1], i == resumed ? 0.501 : 1.0 / 60, 1e-9) << "frame " << i;
    }
}

}  // namespace
}  // namespace engine
