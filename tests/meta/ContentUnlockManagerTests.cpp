/*
 * Checks the list of owned content ids: what is written under "BoughtItems", and which ids
 * subscribers hear about and when. The fixture records every announcement in heard, so each test
 * can compare the saved order with the announced order. The saved list is read on first use of the
 * manager, so a test that needs earlier purchases has to save them before that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "EconomyFixture.h"
#include "engine/core/GameError.h"
#include "meta/ContentUnlockManager.h"
#include "meta/SaveService.h"

namespace clamber::testing {
namespace {

class ContentUnlockManagerTest : public ::testing::Test {
protected:
    ContentUnlockManagerTest() {
        manager.Construct(fixture.serializer, std::make_shared<SaveService>());
        subscription = manager.OnUnlocked().Subscribe([this](const std::string& id) { heard.push_back(id); });
    }
    // The callback holds this and writes to heard, so the subscription ends before any member is
    // destroyed.
    ~ContentUnlockManagerTest() override { subscription.Dispose(); }

    std::vector<std::string> Saved() const {
        return fixture.serializer->Load<ContentUnlockManagerData>("BoughtItems").Items;
    }

    EconomyFixture fixture;
    ContentUnlockManager manager;
    std::vector<std::string> heard;
    engine::Disposable subscription;
};

TEST_F(ContentUnlockManagerTest, AnIdIsOwnedOnceAndAnnouncedOnce) {
    EXPECT_FALSE(manager.IsUnlocked("skin_fox"));
    // The question above has already caused the first load, which found nothing and must not leave
    // a file behind.
    EXPECT_FALSE(std::filesystem::exists(fixture.FileOf("BoughtItems"))) << "an empty list is not written";

    manager.Unlock("skin_fox");
    manager.Unlock("skin_fox");
    manager.Unlock("skin_owl");
    EXPECT_TRUE(manager.IsUnlocked("skin_fox"));
    EXPECT_EQ(Saved(), (std::vector<std::string>{"skin_fox", "skin_owl"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"skin_fox", "skin_owl"}));
}

TEST_F(ContentUnlockManagerTest, AnUnlockThatCanNotBeSavedStaysNewSoARetrySavesIt) {
    manager.Unlock("skin_fox");
    fixture.RefuseSaves("BoughtItems");
    EXPECT_THROW(manager.Unlock("skin_owl"), engine::GameError);
    // The id must not stay in memory after the failed save: a retry would then take it for owned
    // and neither save nor announce it.
    EXPECT_FALSE(manager.IsUnlocked("skin_owl"));
    EXPECT_EQ(heard, std::vector<std::string>{"skin_fox"});

    fixture.AllowSaves("BoughtItems");
    manager.Unlock("skin_owl");
    EXPECT_EQ(Saved(), (std::vector<std::string>{"skin_fox", "skin_owl"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"skin_fox", "skin_owl"}));
}

TEST_F(ContentUnlockManagerTest, TheSavedListIsLoadedOnFirstUseAndAnnouncedInOrder) {
    fixture.serializer->Save(ContentUnlockManagerData{{"skin_owl", "skin_cat"}}, "BoughtItems");
    EXPECT_TRUE(heard.empty()) << "nothing is loaded before first use";

    // A subscriber that unlocks while the owned ids are announced.
    engine::Disposable greedy = manager.OnUnlocked().Subscribe([this](const std::string& id) {
        if (id == "skin_owl") {
            manager.Unlock("skin_dog");
        }
    });
    // The fixture's callback subscribed first, so skin_owl is recorded before the second
    // subscriber unlocks skin_dog, which is announced at once, ahead of skin_cat. In the saved
    // list skin_dog is appended after both loaded ids. The second call must announce nothing
    // again.
    manager.InitializeIfNeeded();
    manager.InitializeIfNeeded();
    greedy.Dispose();

    EXPECT_EQ(heard, (std::vector<std::string>{"skin_owl", "skin_dog", "skin_cat"}));
    EXPECT_EQ(Saved(), (std::vector<std::string>{"skin_owl", "skin_cat", "skin_dog"}));
    EXPECT_TRUE(manager.IsUnlocked("skin_cat"));
}

}  // namespace
}  // namespace clamber::testing
