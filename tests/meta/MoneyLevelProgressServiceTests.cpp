/*
 * Checks the counter of wins that makes a money level due. Each win is saved, so services made one
 * after another over the same fixture go on counting from the file, and completing the money level
 * sets the count back to zero. The target is seven wins unless the constructor is given another.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EconomyFixture.h"
#include "meta/MoneyLevelProgressService.h"

namespace clamber::testing {
namespace {

class MoneyLevelProgressServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<MoneyLevelProgressService> Create() {
        auto service = std::make_unique<MoneyLevelProgressService>();
        service->Construct(fixture.serializer);
        return service;
    }

    EconomyFixture fixture;
};

TEST_F(MoneyLevelProgressServiceTest, AMoneyLevelIsDueAfterExactlySevenWins) {
    auto progress = Create();
    EXPECT_FALSE(progress->IsMoneyLeveAvailable());
    EXPECT_FALSE(fixture.serializer->HasSaved("MoneyLevelProgress"));
    // The loop goes one win past the target: at 8 the level is no longer due, so the service must
    // compare for equality and not for at least seven.
    for (int wins = 1; wins <= 8; ++wins) {
        progress->MarkLevelCompleted();
        EXPECT_EQ(progress->IsMoneyLeveAvailable(), wins == 7) << wins << " wins";
    }
    progress->MarkMoneyLevelCompleted();
    EXPECT_EQ(progress->Progress(), 0);
    EXPECT_FALSE(progress->IsMoneyLeveAvailable());
}

TEST_F(MoneyLevelProgressServiceTest, WinsCountOnAcrossRestarts) {
    Create()->MarkLevelCompleted();
    for (int restart = 0; restart < 5; ++restart) {
        // Each temporary service lives for this one statement, so the count can only grow through
        // the file: 1 win before the loop and 5 in it make 6.
        Create()->MarkLevelCompleted();
    }
    auto progress = Create();
    EXPECT_EQ(progress->Progress(), 6);
    progress->MarkLevelCompleted();
    // A new service sees the seventh win, which shows it was saved and not just held by the other
    // one.
    EXPECT_TRUE(Create()->IsMoneyLeveAvailable());
    Create()->MarkMoneyLevelCompleted();
    EXPECT_EQ(fixture.serializer->Load<MoneyLevelProgressServiceData>("MoneyLevelProgress").Progress, 0);
}

TEST_F(MoneyLevelProgressServiceTest, TheTargetCanBeChosen) {
    MoneyLevelProgressService progress(2);
    progress.Construct(fixture.serializer);
    progress.MarkLevelCompleted();
    EXPECT_FALSE(progress.IsMoneyLeveAvailable());
    progress.MarkLevelCompleted();
    EXPECT_TRUE(progress.IsMoneyLeveAvailable());
    // A target of zero is refused by the constructor, before any save is read.
    EXPECT_THROW(MoneyLevelProgressService(0), engine::GameError);
}

}  // namespace
}  // namespace clamber::testing
