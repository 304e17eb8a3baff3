/*
 * Checks that the completed and notified flags reach the record "TutorialCompletion" as they are
 * set and come back in a service made later. Create() plays a restart: the services it makes share
 * the fixture's serializer, so what a second one knows came from the record. Saved() loads that
 * record past the service, so it shows what was stored and not what a service remembers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EconomyFixture.h"
#include "engine/core/GameError.h"
#include "meta/TutorialCompletionService.h"

namespace clamber::testing {
namespace {

class TutorialCompletionServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<TutorialCompletionService> Create() {
        auto service = std::make_unique<TutorialCompletionService>();
        service->Construct(fixture.serializer);
        return service;
    }
    TutorialCompletionServiceData Saved() const {
        return fixture.serializer->Load<TutorialCompletionServiceData>("TutorialCompletion");
    }

    EconomyFixture fixture;
};

TEST_F(TutorialCompletionServiceTest, EachFlagIsWrittenWhenSetAndReadBackOnTheNextRun) {
    auto tutorial = Create();
    EXPECT_FALSE(tutorial->IsCompleted().Value());
    EXPECT_FALSE(tutorial->IsNotified().Value());
    EXPECT_FALSE(fixture.serializer->HasSaved("TutorialCompletion"));

    tutorial->MarkNotified();
    EXPECT_EQ(Saved(), (TutorialCompletionServiceData{false, true}));
    auto restarted = Create();
    EXPECT_FALSE(restarted->IsCompleted().Value());
    EXPECT_TRUE(restarted->IsNotified().Value());

    restarted->MarkCompleted();
    EXPECT_EQ(Saved(), (TutorialCompletionServiceData{true, true}));
    EXPECT_TRUE(Create()->IsCompleted().Value());
}

TEST_F(TutorialCompletionServiceTest, SubscribersHearACompletionOnceAndOnlyOnceItIsSaved) {
    auto tutorial = Create();
    std::vector<bool> heard;
    // Subscribing calls the handler at once with the current value, which puts the first false in
    // heard. No record exists then, so Saved() has to give a default one with IsCompleted false.
    engine::Disposable subscription = tutorial->IsCompleted().Subscribe([&](const bool& completed) {
        heard.push_back(completed);
        EXPECT_EQ(Saved().IsCompleted, completed);
    });
    fixture.RefuseSaves("TutorialCompletion");
    EXPECT_THROW(tutorial->MarkCompleted(), engine::GameError);
    fixture.AllowSaves("TutorialCompletion");
    tutorial->MarkCompleted();
    // Completing again changes no value, so heard stays at two entries.
    tutorial->MarkCompleted();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    subscription.Dispose();
}

}  // namespace
}  // namespace clamber::testing
