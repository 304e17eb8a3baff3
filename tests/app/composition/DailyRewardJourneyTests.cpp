#include <string>

#include "GameJourney.h"
#include "engine/platform/GameClock.h"
#include "engine/serialization/DateTime.h"
#include "meta/DailyRewardServiceSaveData.h"
#include "meta/IDailyRewardService.h"

namespace clamber::testing {
namespace {

class DailyRewardJourneyTest : public GameJourney {};

// The game's chest opens once a day: open on the first run, taken for 50 coins, closed until more than a day has
// passed on the game's clock, then open again.
TEST_F(DailyRewardJourneyTest, TheChestOpensAgainOnlyAfterADay) {
    const engine::DateTime start = engine::DateTime::FromCivil(2027, 1, 5, 10, 0, 0, engine::DateTimeKind::Local);
    engine::GameClock::Current().SetNow(start);
    BootToMenu();
    auto chest = Resolve<IDailyRewardService>();
    engine::Task<> initialized = chest->InitializeAsync();
    initialized.Result();
    EXPECT_TRUE(chest->IsRewardAvailable()) << "a first run starts with the chest open";
    chest->ShowDailyRewardPopup();
    RunUntil([this] { return PopupIs<IDailyRewardPopup>(); }, "the daily reward's popup");

    EXPECT_TRUE(chest->Reward());
    EXPECT_EQ(SavedCoins(), 50);
    const engine::DateTime taken = Saves().Load<DailyRewardServiceSaveData>("DailyRewards").UpdateTime;
    EXPECT_FALSE(chest->IsRewardAvailable());
    EXPECT_EQ(chest->MinutesRemaining(), 24 * 60);
    EXPECT_FALSE(chest->Reward()) << "nothing more today";
    EXPECT_EQ(SavedCoins(), 50);

    struct Step {
        int64_t minutes;  // after the chest was taken
        bool open;
    };
    for (const Step& step : {Step{23 * 60, false}, Step{24 * 60, false}, Step{24 * 60 + 1, true}}) {
        engine::GameClock::Current().SetNow(taken.AddMinutes(step.minutes));
        EXPECT_EQ(chest->IsRewardAvailable(), step.open) << step.minutes << " minutes later";
    }
    EXPECT_TRUE(chest->Reward());
    EXPECT_EQ(SavedCoins(), 100);
}

}  // namespace
}  // namespace clamber::testing
