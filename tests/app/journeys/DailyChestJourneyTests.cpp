#include "PlayerJourney.h"
#include "engine/platform/GameClock.h"
#include "engine/serialization/DateTime.h"
#include "meta/DailyRewardService.h"
#include "meta/DailyRewardServiceSaveData.h"
#include "ui/framework/IDailyRewardPopup.h"

namespace clamber::testing {
namespace {

constexpr const char* kChestTime = "screen/panel/safe/left/chest/closed/timer_pill/time";

class DailyChestJourney : public PlayerJourney {
protected:
    // Starts the game again as a player does `minutes` after the chest was last opened.
    void ComeBackAfter(int64_t minutes) {
        const engine::DateTime opened =
            Saves().Load<DailyRewardServiceSaveData>(DailyRewardService::Filename).UpdateTime;
        Relaunch();
        engine::GameClock::Current().SetNow(opened.AddTicks(minutes * engine::DateTime::kTicksPerMinute));
        BootToMenu();
    }

    void TakeTheChest() {
        Press("chest");
        RunUntil([this] { return PopupIs<IDailyRewardPopup>(); }, "the daily reward");
        Press("take");
        RunUntil([this] { return !PopupIs<IDailyRewardPopup>(); }, "the daily reward to close");
    }

    const engine::DateTime kMorning = engine::DateTime::FromCivil(2027, 1, 5, 10, 0, 0, engine::DateTimeKind::Local);
};

// The chest is open on the first start and pays its coins; then it counts the day down, and the next day it
// opens again.
TEST_F(DailyChestJourney, TheChestPaysWhenDueAndCountsDownTheDayUntilTheNext) {
    engine::GameClock::Current().SetNow(kMorning);
    BootToMenu();
    EXPECT_TRUE(Shows("chest", "open"));
    TakeTheChest();
    EXPECT_EQ(SavedCoins(), 50);
    EXPECT_TRUE(Shows("chest", "closed"));
    EXPECT_EQ(TextOf(kChestTime), "24:00");

    // Back in the evening: two and a half hours to go. Taking the closed chest pays nothing and keeps the
    // countdown where it was.
    ComeBackAfter(21 * 60 + 30);
    EXPECT_TRUE(Shows("chest", "closed"));
    EXPECT_EQ(TextOf(kChestTime), "2:30");
    TakeTheChest();
    EXPECT_EQ(SavedCoins(), 50);
    EXPECT_TRUE(Shows("chest", "closed"));
    EXPECT_EQ(TextOf(kChestTime), "2:30");

    // The next morning it is open again.
    ComeBackAfter(24 * 60 + 1);
    EXPECT_TRUE(Shows("chest", "open"));
    TakeTheChest();
    EXPECT_EQ(SavedCoins(), 100);
    EXPECT_EQ(TextOf(kChestTime), "24:00");
}

}  // namespace
}  // namespace clamber::testing
