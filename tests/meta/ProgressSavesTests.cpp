/*
 * Runs one check over every kind of progress file: damaged contents must be set aside and logged,
 * and the owning service must start as if there were no file. A table gives each save key, a
 * function that starts its owner and judges the result, and whether the owner writes a new file at
 * once. The loop damages the file, runs that function, then looks at the log, the copy and an
 * unrelated save.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "EconomyFixture.h"
#include "ProgressFakes.h"
#include "ReferenceProgram.h"
#include "engine/core/Log.h"
#include "meta/AchievementsService.h"
#include "meta/DailyRewardService.h"
#include "meta/LevelMetaDataService.h"
#include "meta/LevelsStatusService.h"
#include "meta/MoneyLevelProgressService.h"
#include "meta/PaymentService.h"
#include "meta/TutorialCompletionService.h"
#include "meta/WalkthroughService.h"
#include "meta/WinterLevelNotifyService.h"

namespace clamber::testing {
namespace {

// Requires the task to be finished on return, since nothing here runs an event loop. It is a
// separate void function because ASSERT_TRUE returns without a value on failure, which the bool
// lambdas below don't allow.
void Initialize(engine::Task<> task) {
    ASSERT_TRUE(task.IsCompleted());
    task.Result();
}

// A progress file that can't be read back is logged, kept aside whole and read as no file; the service starts
// afresh from it, and no other file is touched.
TEST(ProgressSavesTest, ADamagedSaveIsKeptAsideAndReadAsMissing) {
    struct Case {
        const char* key;
        // Starts the owner of `key` and says whether it shows a fresh record.
        std::function<bool(EconomyFixture&)> startsAfresh;
        bool rewritten;  // whether the owner writes a fresh record at once, as it does when there is no file
    };
    // Shared by two cases: Roadmaps tests this service itself, while the achievements service
    // merely needs one to be constructed.
    auto status = [](EconomyFixture& fixture) {
        auto service = std::make_shared<LevelsStatusService>();
        service->Construct(fixture.serializer, std::make_shared<FakeGameScenesProvider>());
        return service;
    };
    const Case cases[] = {
        {"Roadmaps", [&](EconomyFixture& f) { return status(f)->GetTotalStars() == 0; }, false},
        {"Walkthrough",
         [](EconomyFixture& f) {
             WalkthroughService service;
             service.Construct(f.serializer);
             return !service.HasSave();
         },
         false},
        {"MoneyLevelProgress",
         [](EconomyFixture& f) {
             MoneyLevelProgressService service;
             service.Construct(f.serializer);
             return service.Progress() == 0;
         },
         false},
        {"TutorialCompletion",
         [](EconomyFixture& f) {
             TutorialCompletionService service;
             service.Construct(f.serializer);
             return !service.IsCompleted().Value() && !service.IsNotified().Value();
         },
         false},
        {"Meta_Snow_5",
         [](EconomyFixture& f) {
             LevelMetaDataService service;
             service.Construct(f.serializer);
             // The position is loaded first, so the damaged file has already been read when
             // HasMetaData is asked.
             return service.LoadMetaData("Snow", 5) == LevelMetaData{} && !service.HasMetaData("Snow", 5);
         },
         false},
        {"WinterPopupNotify",
         [](EconomyFixture& f) {
             WinterLevelNotifyService service;
             auto popups = std::make_shared<FakePopupService>();
             service.Construct(f.serializer, popups);
             Initialize(service.InitializeAsync());
             // A popup shown exactly once is the sign of a fresh record here, as the service has
             // no getter used for it.
             service.TryShowPopup();
             return popups->shown.size() == 1;
         },
         true},
        {"DailyRewards",
         [](EconomyFixture& f) {
             auto wallet = std::make_shared<PaymentService>();
             // The wallet finds no file of its own in this case and so starts at zero; only the
             // DailyRewards file is damaged.
             wallet->Construct(f.serializer);
             DailyRewardService service(1440);
             service.Construct(f.serializer, wallet, std::make_shared<FakePopupService>());
             Initialize(service.InitializeAsync());
             return service.IsRewardAvailable();
         },
         true},
        {"AchievementsProgress",
         [&](EconomyFixture& f) {
             AchievementsService service({});
             service.Construct(f.serializer, status(f));
             return service.Achievements().empty();
         },
         false},
    };
    const std::string damaged = "not a save file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A new fixture for each case brings its own folder, so the set-aside copy takes number 1
        // every time.
        EconomyFixture fixture;
        // A valid save under a key that no case uses; reading it back at the end shows that the
        // cleanup touched just the damaged file.
        fixture.serializer->Save(WalkthroughServiceData{"Snow", 2}, "Neighbour");
        // Written as raw bytes, because saving through the serializer would produce a file that
        // can be read.
        WriteFileBytes(fixture.FileOf(c.key), damaged);
        engine::LogCapture log;
        // Must come before the checks below: the damage is found, logged and set aside only when
        // the owner reads its file.
        EXPECT_TRUE(c.startsAfresh(fixture));
        std::string aside = std::string(c.key) + ".corrupt.1";
        // The match ends at the bracket, so the reason given for the damage may differ from case
        // to case.
        EXPECT_TRUE(LogHas(log, engine::LogLevel::Error, "Save file " + std::string(c.key) + " is damaged ("))
            << (log.lines().empty() ? "nothing logged" : log.lines()[0].text);
        EXPECT_TRUE(LogHas(log, engine::LogLevel::Error, "kept aside as " + aside));
        EXPECT_EQ(ReadFileBytes(fixture.serializer->GetDirectoryPath() / aside), damaged);
        // The damaged file has been moved away, so a save under this key now can only be the new
        // one the owner wrote, as the winter notice and the daily rewards do.
        EXPECT_EQ(fixture.serializer->HasSaved(c.key), c.rewritten);
        EXPECT_EQ(fixture.serializer->Load<WalkthroughServiceData>("Neighbour"), (WalkthroughServiceData{"Snow", 2}));
    }
}

}  // namespace
}  // namespace clamber::testing
