/*
 * Checks the timed coin reward: when the chest is open, how the countdown is rounded, what is
 * saved and in which order paying, saving and announcing happen. Time comes from the game clock,
 * which the tests set directly or move on with frames. Services made by Create share one
 * serializer and one wallet, so a second Create acts like a restart of the game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "ProgressFakes.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "engine/platform/GameClock.h"
#include "meta/DailyRewardService.h"
#include "meta/PaymentService.h"

namespace clamber::testing {
namespace {

constexpr int32_t kDay = 1440;
// Counted in ticks, so that half a minute or a single tick can be added exactly.
constexpr int64_t kMinute = engine::DateTime::kTicksPerMinute;

const engine::DateTime kMorning = engine::DateTime::FromCivil(2027, 1, 5, 10, 0, 0, engine::DateTimeKind::Local);

class DailyRewardServiceTest : public ::testing::Test {
protected:
    DailyRewardServiceTest() {
        wallet->Construct(fixture.serializer);
        // Set before a service is created, because a first run works out its saved time from the
        // current one.
        Clock().SetNow(kMorning);
    }
    static engine::GameClock& Clock() { return engine::GameClock::Current(); }

    std::unique_ptr<DailyRewardService> Create(int32_t interval = kDay) {
        auto service = std::make_unique<DailyRewardService>(interval);
        service->Construct(fixture.serializer, wallet, popups);
        // The task is checked for completion before its result is taken, as no frames run here
        // that could finish it later. Taking the result also brings out an exception from the
        // initialisation.
        engine::Task<> initialized = service->InitializeAsync();
        EXPECT_TRUE(initialized.IsCompleted()) << "initialisation completes at once";
        initialized.Result();
        return service;
    }
    engine::DateTime Saved() const {
        return fixture.serializer->Load<DailyRewardServiceSaveData>("DailyRewards").UpdateTime;
    }
    int32_t Coins() { return wallet->GetCurrency(ECurrencyType::Coins).Value(); }

    EconomyFixture fixture;
    std::shared_ptr<PaymentService> wallet = std::make_shared<PaymentService>();
    std::shared_ptr<FakePopupService> popups = std::make_shared<FakePopupService>();
};

TEST_F(DailyRewardServiceTest, AFirstRunStartsWithTheChestOpenAndWritesThatAtOnce) {
    auto reward = Create();
    EXPECT_TRUE(reward->IsRewardAvailable());
    EXPECT_EQ(reward->MinutesRemaining(), 0);
    EXPECT_EQ(reward->AmountCoinsReward(), 50);
    // 1441 minutes back from 10:00 on 5 January is 09:59 on 4 January. The extra minute is needed
    // because the chest opens only when more than the interval has passed.
    EXPECT_EQ(Saved(), kMorning.AddMinutes(-(kDay + 1)));
}

TEST_F(DailyRewardServiceTest, TheChestOpensOnlyOnceMoreThanTheIntervalHasPassed) {
    struct Case {
        const char* when;
        int64_t ticksAfterReset;
        bool available;
        int32_t minutesRemaining;
    };
    // Remaining minutes are rounded up and never fall below 0: half a minute after the reset
    // 1439.5 gives 1440, and with the clock half a minute back 1440.5 gives 1441. At exactly 1440
    // minutes 0 remain but the chest is still closed; one tick later it opens.
    const Case cases[] = {
        {"right after", 0, false, kDay},
        {"half a minute later", kMinute / 2, false, kDay},
        {"a minute later", kMinute, false, kDay - 1},
        {"a minute before", (kDay - 1) * kMinute, false, 1},
        {"exactly the interval", kDay * kMinute, false, 0},
        {"a tick past it", kDay * kMinute + 1, true, 0},
        {"a minute past it", (kDay + 1) * kMinute, true, 0},
        {"a year later", 365 * kDay * kMinute, true, 0},
        {"the clock put back half a minute", -kMinute / 2, false, kDay + 1},
        {"the clock put back an hour", -60 * kMinute, false, kDay + 60},
    };
    auto reward = Create();
    // Moves the start of the interval to kMorning; without it the first-run time of 1441 minutes
    // earlier would still count.
    reward->ResetCounter();
    for (const Case& c : cases) {
        Clock().SetNow(kMorning.AddTicks(c.ticksAfterReset));
        EXPECT_EQ(reward->IsRewardAvailable(), c.available) << c.when;
        EXPECT_EQ(reward->MinutesRemaining(), c.minutesRemaining) << c.when;
    }
}

TEST_F(DailyRewardServiceTest, TakingTheRewardPaysOnceAndStartsTheIntervalAgain) {
    auto reward = Create();
    int resets = 0;
    engine::Disposable subscription = reward->OnCounterWasReseted().Subscribe([&](const engine::Unit&) {
        ++resets;
        EXPECT_EQ(Saved(), kMorning) << "the reset is saved before it is announced";
    });
    engine::LogCapture log;
    EXPECT_TRUE(reward->Reward());
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ResetCounter"));
    EXPECT_EQ(reward->MinutesRemaining(), kDay);

    // A closed chest gives nothing, however often it is pressed.
    EXPECT_FALSE(reward->Reward());
    EXPECT_FALSE(reward->Reward());
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "The daily reward is not available for 1440 more minutes"));
    subscription.Dispose();
}

TEST_F(DailyRewardServiceTest, TheCountdownSurvivesARestartAndRunsOnTheGamesClock) {
    // This service is gone at the end of the statement, so the next one can know of the reset only
    // from the saved record.
    Create(60)->ResetCounter();
    Clock().SetNow(kMorning.AddMinutes(10));
    engine::LogCapture log;
    auto reward = Create(60);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MinutesRemaining = 50"));
    EXPECT_EQ(Saved(), kMorning) << "a loaded record is not written again";

    // The clock goes on with the frames, whatever the wall clock does.
    fixture.engine.RunFrames(50 * 60, 1.0f);
    EXPECT_FALSE(reward->IsRewardAvailable());
    fixture.engine.RunFrame(1.0f);
    EXPECT_TRUE(reward->IsRewardAvailable());
}

TEST_F(DailyRewardServiceTest, AResetThatCanNotBeSavedChangesNothing) {
    auto reward = Create();
    int resets = 0;
    engine::Disposable subscription = reward->OnCounterWasReseted().Subscribe([&](const engine::Unit&) { ++resets; });
    // Refuses only this one key, so the wallet can still save its coins before the reset fails.
    fixture.RefuseSaves("DailyRewards");
    EXPECT_THROW(reward->Reward(), engine::GameError);
    EXPECT_EQ(resets, 0);
    EXPECT_TRUE(reward->IsRewardAvailable()) << "the chest stays open";
    EXPECT_EQ(Coins(), 50) << "the coins were paid before the reset failed";
    subscription.Dispose();
}

TEST_F(DailyRewardServiceTest, ThePopupIsShownAndHiddenThroughThePopupService) {
    auto reward = Create();
    reward->ShowDailyRewardPopup();
    reward->HideDailyRewardScreen();
    EXPECT_EQ(popups->shown, std::vector<std::string>{"IDailyRewardPopup"});
    EXPECT_EQ(popups->hides, 1);
}

TEST_F(DailyRewardServiceTest, ItIsUsedOnlyOnceInitializedAndWithAnIntervalOfZeroOrMore) {
    // Made without Create, since that would also initialise it. The refused calls must not leave a
    // file behind either.
    DailyRewardService reward(kDay);
    reward.Construct(fixture.serializer, wallet, popups);
    EXPECT_THROW(reward.IsRewardAvailable(), engine::GameError);
    EXPECT_THROW(reward.ResetCounter(), engine::GameError);
    EXPECT_FALSE(fixture.serializer->HasSaved("DailyRewards"));
    EXPECT_THROW(DailyRewardService(-1), engine::GameError);
}

}  // namespace
}  // namespace clamber::testing
