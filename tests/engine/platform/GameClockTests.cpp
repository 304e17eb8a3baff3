/*
 * Checks the clock that the current engine provides: where it starts, how frames move it and how
 * it can be set. Most tests set a fixed local time first, so the results don't depend on when they
 * run. Each test makes its own engine, which has to exist before the current clock is asked for.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/GameClock.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

DateTime At(int hour, int minute, int second) {
    return DateTime::FromCivil(2027, 1, 5, hour, minute, second, DateTimeKind::Local);
}

TEST(GameClockTest, StartsAtTheSystemsLocalTime) {
    Engine engine;
    // The clock is read between two system readings, so it must lie within them however long the
    // calls take.
    DateTime before = DateTime::Now();
    DateTime now = GameClock::Current().Now();
    DateTime after = DateTime::Now();
    EXPECT_EQ(now.kind, DateTimeKind::Local);
    EXPECT_LE(before.ticks, now.ticks);
    EXPECT_LE(now.ticks, after.ticks);
}

TEST(GameClockTest, AdvancesWithTheFramesUnscaledTime) {
    Engine engine;
    GameClock& clock = GameClock::Current();
    clock.SetNow(At(10, 0, 0));
    EXPECT_EQ(clock.Now(), At(10, 0, 0));

    engine.RunFrames(60, kFrame);
    // Whole seconds are compared because sixty float steps of 1/60 need not add up to exactly one
    // second.
    EXPECT_EQ(clock.Now().ticks / DateTime::kTicksPerSecond, At(10, 0, 1).ticks / DateTime::kTicksPerSecond);

    // A frozen game (pause, a popup) still lets the day go on.
    Time::SetTimeScale(0);
    // 120 frames are two seconds, which takes the clock from 10:00:01 to 10:00:03 even at time
    // scale 0.
    engine.RunFrames(120, kFrame);
    EXPECT_EQ(clock.Now().ticks / DateTime::kTicksPerSecond, At(10, 0, 3).ticks / DateTime::kTicksPerSecond);
}

TEST(GameClockTest, SetNowAndAdvanceMoveTheClockFromThere) {
    Engine engine;
    GameClock& clock = GameClock::Current();
    engine.RunFrames(30, kFrame);
    clock.SetNow(At(23, 59, 0));
    EXPECT_EQ(clock.Now(), At(23, 59, 0)) << "the frames before SetNow don't count";

    // 23:59:00 plus 90 seconds passes midnight, so the date has to change as well.
    clock.Advance(90);
    EXPECT_EQ(clock.Now(), DateTime::FromCivil(2027, 1, 6, 0, 0, 30, DateTimeKind::Local));
    clock.Advance(-600);
    EXPECT_EQ(clock.Now(), DateTime::FromCivil(2027, 1, 6, 0, 0, 30, DateTimeKind::Local)) << "never backwards";

    // Moving the clock back is SetNow's alone, as when the device's clock is changed.
    clock.SetNow(At(8, 0, 0));
    EXPECT_EQ(clock.Now(), At(8, 0, 0));
}

TEST(GameClockTest, ANewEngineStartsAFreshClock) {
    {
        // The inner scope destroys this engine before the next one is made.
        Engine engine;
        GameClock::Current().SetNow(At(10, 0, 0));
    }
    Engine engine;
    EXPECT_NE(GameClock::Current().Now(), At(10, 0, 0));
}

}  // namespace
}  // namespace engine
