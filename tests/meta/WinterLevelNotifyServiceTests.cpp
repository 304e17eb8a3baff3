/*
 * Checks a one-time notice whose shown flag lives in the record "WinterPopupNotify". A service has
 * to be constructed and then initialised before TryShowPopup() may run; initialising writes the
 * record when there is none. The fake popup service keeps the names shown and counts the hides,
 * and the fixture can refuse saves, which together tell whether a notice came up without its flag
 * being stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "ProgressFakes.h"
#include "engine/core/GameError.h"
#include "meta/WinterLevelNotifyService.h"

namespace clamber::testing {
namespace {

class WinterLevelNotifyServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<WinterLevelNotifyService> Create() {
        auto service = std::make_unique<WinterLevelNotifyService>();
        service->Construct(fixture.serializer, popups);
        return service;
    }
    // A failed assertion leaves this helper alone, and the calling test goes on.
    static void Initialize(WinterLevelNotifyService& service) {
        engine::Task<> task = service.InitializeAsync();
        ASSERT_TRUE(task.IsCompleted()) << "initialisation completes at once";
        task.Result();
    }
    bool SavedShown() const {
        return fixture.serializer->Load<WinterLevelNotifyServiceSaveData>("WinterPopupNotify").popupWasAlreadyShowing;
    }

    EconomyFixture fixture;
    std::shared_ptr<FakePopupService> popups = std::make_shared<FakePopupService>();
};

TEST_F(WinterLevelNotifyServiceTest, TheNoticeIsShownOncePerInstallation) {
    auto winter = Create();
    EXPECT_THROW(winter->TryShowPopup(), engine::GameError) << "not before its initialisation";
    Initialize(*winter);
    ASSERT_TRUE(fixture.serializer->HasSaved("WinterPopupNotify")) << "a first run writes the record at once";
    EXPECT_FALSE(SavedShown());

    winter->TryShowPopup();
    EXPECT_EQ(popups->shown, std::vector<std::string>{"IWinterLevelsNotifyPopup"});
    EXPECT_TRUE(SavedShown());
    // Nothing is written the second time: with saves refused it still passes.
    fixture.RefuseSaves("WinterPopupNotify");
    winter->TryShowPopup();
    fixture.AllowSaves("WinterPopupNotify");

    // The new service shares the record and the same fake, so the count of 1 covers both runs.
    auto restarted = Create();
    Initialize(*restarted);
    restarted->TryShowPopup();
    EXPECT_EQ(popups->shown.size(), 1u);
}

TEST_F(WinterLevelNotifyServiceTest, ANoticeThatCanNotBeSavedIsNotShown) {
    auto winter = Create();
    Initialize(*winter);
    // Refused only after Initialize, because a first run writes the record there and would fail
    // too early.
    fixture.RefuseSaves("WinterPopupNotify");
    EXPECT_THROW(winter->TryShowPopup(), engine::GameError);
    EXPECT_TRUE(popups->shown.empty());
    fixture.AllowSaves("WinterPopupNotify");
    // The failed attempt must not leave the flag set in memory, or this retry would show nothing.
    winter->TryShowPopup();
    EXPECT_EQ(popups->shown.size(), 1u);
}

TEST_F(WinterLevelNotifyServiceTest, ThePopupsButtonsHideItAndAskForTheWinterRoadmap) {
    auto winter = Create();
    std::vector<std::string> asked;
    engine::Disposable subscription =
        winter->OnGoWinterRoadmap().Subscribe([&](const std::string& roadmap) { asked.push_back(roadmap); });
    // These two calls work on a service that is constructed but not initialised.
    winter->ShowWinterRoadmap();
    winter->HideDailyRewardScreen();
    EXPECT_EQ(asked, std::vector<std::string>{"Snow"});
    EXPECT_EQ(popups->hides, 1);
    subscription.Dispose();
}

}  // namespace
}  // namespace clamber::testing
