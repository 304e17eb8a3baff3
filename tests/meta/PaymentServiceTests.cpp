/*
 * Checks the wallet that holds the Money and Coins balances: what it writes at start, when it
 * saves, whom it tells and what it refuses. A change is saved first and announced after, so a save
 * that fails must leave balance, file and subscribers as they were. The tests compare the live
 * balance with Saved, which reads the file itself, and use a second Create to stand for a new run.
 * Damaged, partial and unreadable files are set up before the service is built, because it loads
 * them in Construct.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

#include "EconomyFixture.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "meta/PaymentService.h"

namespace clamber::testing {
namespace {

class PaymentServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<PaymentService> Create() {
        auto service = std::make_unique<PaymentService>();
        service->Construct(fixture.serializer);
        return service;
    }
    PaymentServiceData Saved() const { return fixture.serializer->Load<PaymentServiceData>("Currencies"); }
    // Lists Money before Coins, the order in which a fresh wallet is written; a repaired file may
    // hold them the other way round.
    static PaymentServiceData Wallet(int32_t money, int32_t coins) {
        return {{{ECurrencyType::Money, money}, {ECurrencyType::Coins, coins}}};
    }

    EconomyFixture fixture;
};

TEST_F(PaymentServiceTest, AFreshInstallStartsAtZeroAndWritesBothEntries) {
    auto wallet = Create();
    EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Money).Value(), 0);
    EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Coins).Value(), 0);
    EXPECT_EQ(Saved(), Wallet(0, 0));
}

TEST_F(PaymentServiceTest, EveryChangeIsOnDiskBeforeOtherSubscribersHearIt) {
    auto wallet = Create();
    std::vector<int32_t> heard;
    std::vector<int32_t> onDisk;
    // Subscribing calls the handler at once with the current balance, which is why the expected
    // list starts with 0.
    engine::Disposable subscription = wallet->GetCurrency(ECurrencyType::Coins).Subscribe([&](const int32_t& coins) {
        heard.push_back(coins);
        // Coins are the second entry in a fresh wallet. Reading the file inside the handler
        // records what was on disk at the moment of the announcement.
        onDisk.push_back(Saved().Currencies[1].Amount);
    });
    wallet->IncreaseCurrency(ECurrencyType::Coins, 50);
    wallet->DecreaseCurrency(ECurrencyType::Coins, 20);
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 50, 30}));
    // Equal lists mean that each balance was already in the file when it was heard.
    EXPECT_EQ(onDisk, heard);
    EXPECT_EQ(Saved(), Wallet(0, 30));

    // Nothing refuses a debt: spenders check the balance themselves.
    wallet->DecreaseCurrency(ECurrencyType::Coins, 40);
    // The balance was 30, so taking 40 leaves -10, and the next run loads the debt as it is.
    EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Coins).Value(), -10);
    subscription.Dispose();

    EXPECT_EQ(Create()->GetCurrency(ECurrencyType::Coins).Value(), -10) << "a new run reads the saved balance";
}

TEST_F(PaymentServiceTest, AChangeThatCanNotBeSavedChangesNothing) {
    auto wallet = Create();
    wallet->IncreaseCurrency(ECurrencyType::Coins, 100);
    std::vector<int32_t> heard;
    engine::Disposable subscription =
        wallet->GetCurrency(ECurrencyType::Coins).Subscribe([&](const int32_t& coins) { heard.push_back(coins); });
    // Blocking starts after 100 coins were saved, so there is a known balance and file to fall
    // back to.
    fixture.RefuseSaves("Currencies");
    EXPECT_THROW(wallet->IncreaseCurrency(ECurrencyType::Coins, 50), engine::GameError);
    EXPECT_THROW(wallet->DecreaseCurrency(ECurrencyType::Coins, 30), engine::GameError);
    EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Coins).Value(), 100);
    EXPECT_EQ(Saved(), Wallet(0, 100));
    // The single 100 is the call made on subscribing; neither failed change adds to it, not even
    // as a change followed by its undoing.
    EXPECT_EQ(heard, std::vector<int32_t>{100}) << "nobody hears of a change that did not happen";

    fixture.AllowSaves("Currencies");
    wallet->IncreaseCurrency(ECurrencyType::Coins, 50);
    EXPECT_EQ(heard, (std::vector<int32_t>{100, 150}));
    EXPECT_EQ(Saved(), Wallet(0, 150));
    subscription.Dispose();
}

TEST_F(PaymentServiceTest, AWalletThatCanNotBeReadIsNotWrittenOverUntilABalanceChanges) {
    // A folder where the file belongs reads as an I/O error would.
    std::filesystem::create_directories(fixture.FileOf("Currencies") / "inside");
    // Construct must cope with the unreadable wallet and start from zero, but without the write
    // that a fresh install gets.
    auto wallet = Create();
    EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Coins).Value(), 0);
    EXPECT_TRUE(std::filesystem::exists(fixture.FileOf("Currencies") / "inside")) << "the start wrote over it";

    // The first change needs a file, so what stood in its place is moved aside under an
    // ".unreadable.1" name with its contents, and a new wallet is written.
    wallet->IncreaseCurrency(ECurrencyType::Coins, 5);
    EXPECT_EQ(Saved(), Wallet(0, 5));
    EXPECT_TRUE(std::filesystem::exists(fixture.serializer->GetDirectoryPath() / "Currencies.unreadable.1" / "inside"));
}

TEST_F(PaymentServiceTest, RefusedChangesLeaveBalanceAndFileAlone) {
    struct Case {
        const char* name;
        // A pointer to the method lets one table drive both increases and decreases through the
        // same checks.
        void (PaymentService::*change)(ECurrencyType, int32_t);
        int32_t start;
        int32_t value;
        const char* message;
    };
    // Both range cases start one step inside the limit and move by 2, so they pass it by exactly
    // one: the largest value minus 1 plus 2, and the smallest plus 1 minus 2.
    const Case cases[] = {
        {"negative increase", &PaymentService::IncreaseCurrency, 10, -1, "Value < 0"},
        {"negative decrease", &PaymentService::DecreaseCurrency, 10, -1, "Value < 0"},
        {"increase past the largest balance", &PaymentService::IncreaseCurrency,
         std::numeric_limits<int32_t>::max() - 1, 2, "Balance out of range"},
        {"decrease past the smallest balance", &PaymentService::DecreaseCurrency,
         std::numeric_limits<int32_t>::min() + 1, 2, "Balance out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start balance is put in the file and loaded, so a case can begin next to a limit
        // without any earlier change by the service.
        fixture.serializer->Save(Wallet(0, c.start), "Currencies");
        auto wallet = Create();
        try {
            ((*wallet).*c.change)(ECurrencyType::Coins, c.value);
            ADD_FAILURE() << "no error";
        } catch (const engine::GameError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Coins).Value(), c.start);
        EXPECT_EQ(Saved(), Wallet(0, c.start));
    }
}

TEST_F(PaymentServiceTest, AnUnknownCurrencyIsAnError) {
    auto wallet = Create();
    // Money and Coins are the known currencies; the cast makes a value that is neither.
    auto unknown = static_cast<ECurrencyType>(2);
    EXPECT_THROW(wallet->GetCurrency(unknown), engine::GameError);
    EXPECT_THROW(wallet->IncreaseCurrency(unknown, 1), engine::GameError);
}

TEST_F(PaymentServiceTest, ASavedWalletIsRepairedToHoldExactlyBothCurrencies) {
    // Coins only, and a currency this game doesn't know: Money is added, the stranger dropped.
    fixture.serializer->Save(PaymentServiceData{{{ECurrencyType::Coins, 70}, {static_cast<ECurrencyType>(5), 9}}},
                             "Currencies");
    // The capture has to exist before Create, since the warning is logged while the service loads
    // its file.
    engine::LogCapture log;
    auto wallet = Create();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Dropping saved balance of unknown currency 5"));
    EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Coins).Value(), 70);
    EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Money).Value(), 0);
    // The known entry keeps its place and the added one goes to the end, so Coins now come first.
    EXPECT_EQ(Saved(), (PaymentServiceData{{{ECurrencyType::Coins, 70}, {ECurrencyType::Money, 0}}}));
    // With Coins in first place, this shows that a change finds its entry by currency and not by a
    // fixed position.
    wallet->IncreaseCurrency(ECurrencyType::Coins, 1);
    EXPECT_EQ(Saved(), (PaymentServiceData{{{ECurrencyType::Coins, 71}, {ECurrencyType::Money, 0}}}));
}

TEST_F(PaymentServiceTest, DisposedWalletStopsSaving) {
    auto wallet = Create();
    wallet->Dispose();
    // After Dispose the balance in memory still moves to 5, while the file keeps the zeros written
    // at the start.
    wallet->IncreaseCurrency(ECurrencyType::Coins, 5);
    EXPECT_EQ(wallet->GetCurrency(ECurrencyType::Coins).Value(), 5);
    EXPECT_EQ(Saved(), Wallet(0, 0));
}

}  // namespace
}  // namespace clamber::testing
