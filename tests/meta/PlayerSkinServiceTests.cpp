/*
 * Checks which skin the player wears after starts, choices and previews. A chosen skin is saved by
 * its id and looked up in the shop on the next run; a preview changes only what is worn, and
 * removing it goes back to the chosen skin or, without one, to the base skin. Most tests share a
 * small shop built by the fixture, and the save file is read directly to tell a choice from a
 * preview.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EconomyFixture.h"
#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "meta/PlayerSkinService.h"

namespace clamber::testing {
namespace {

class PlayerSkinServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<PlayerSkinService> Create() {
        auto service = std::make_unique<PlayerSkinService>();
        service->Construct(fixture.serializer, shop);
        return service;
    }
    // Takes the skin from the shop that the service was given, so a test can't pass in one the
    // service doesn't know.
    std::shared_ptr<PlayerSkin> Skin(const std::string& id) const { return shop->GetSkin(id).Skin(); }
    static std::string Worn(PlayerSkinService& service) { return service.CurrentSkin().Value()->Id(); }

    // Must stay declared before the shop: members are initialized in order of declaration, and the
    // shop's initializer calls MakeShop on this fixture.
    EconomyFixture fixture;
    // The base skin is deliberately not first, so the first entry and "skin_base" can be told apart.
    std::shared_ptr<SkinShopDatabase> shop =
        fixture.MakeShop({{"skin_first"}, {"skin_base"}, {"skin_fox", 100}, {"skin_owl", 200}});
};

TEST_F(PlayerSkinServiceTest, AFreshInstallWearsTheFirstSkinAndFallsBackToTheBaseSkin) {
    auto service = Create();
    EXPECT_EQ(Worn(*service), "skin_first");
    service->SetPreviewSkin(Skin("skin_owl"));
    EXPECT_EQ(Worn(*service), "skin_owl");
    EXPECT_FALSE(std::filesystem::exists(fixture.FileOf("Skin"))) << "a preview is never stored";
    // Nothing was chosen, so removal leads to the base skin and not back to skin_first, which was
    // worn before the preview.
    service->RemovePreviewSkin();
    EXPECT_EQ(Worn(*service), "skin_base");
}

TEST_F(PlayerSkinServiceTest, AChosenSkinOutlivesPreviewsAndRuns) {
    auto service = Create();
    std::vector<std::string> heard;
    engine::Disposable subscription =
        service->CurrentSkin().Subscribe([&](const std::shared_ptr<PlayerSkin>& skin) { heard.push_back(skin->Id()); });
    service->SetSkin(Skin("skin_fox"));
    service->SetPreviewSkin(Skin("skin_owl"));
    service->RemovePreviewSkin();
    subscription.Dispose();
    // The first entry comes from subscribing; then follow the choice, the preview, and the return
    // to the choice when the preview is removed.
    EXPECT_EQ(heard, (std::vector<std::string>{"skin_first", "skin_fox", "skin_owl", "skin_fox"}));
    EXPECT_EQ(fixture.serializer->Load<PlayerSkinServiceData>("Skin").Skin, "skin_fox");

    auto nextRun = Create();
    EXPECT_EQ(Worn(*nextRun), "skin_fox");
    // This run never calls SetSkin, so the return to skin_fox rests on the id loaded from the
    // file.
    nextRun->SetPreviewSkin(Skin("skin_owl"));
    nextRun->RemovePreviewSkin();
    EXPECT_EQ(Worn(*nextRun), "skin_fox") << "the saved skin counts as chosen";
}

TEST_F(PlayerSkinServiceTest, ASavedSkinTheDatabaseNoLongerHasFallsBackToTheBaseSkinAndStaysSaved) {
    fixture.serializer->Save(PlayerSkinServiceData{"skin_gone"}, "Skin");
    // Set up before Create, because the warning is logged during Construct.
    engine::LogCapture log;
    auto service = Create();
    EXPECT_EQ(Worn(*service), "skin_base");
    EXPECT_TRUE(LogHas(log, engine::LogLevel::Warning, "skin_gone is not in the skin database; wearing skin_base"));
    EXPECT_EQ(fixture.serializer->Load<PlayerSkinServiceData>("Skin").Skin, "skin_gone")
        << "the file keeps the id until the player chooses";
    // A preview and its removal must not turn the missing id back into something to wear.
    service->SetPreviewSkin(Skin("skin_owl"));
    service->RemovePreviewSkin();
    EXPECT_EQ(Worn(*service), "skin_base") << "the removed skin is not a choice to return to";
    service->SetSkin(Skin("skin_fox"));
    EXPECT_EQ(fixture.serializer->Load<PlayerSkinServiceData>("Skin").Skin, "skin_fox");

    // Without a base skin the first one is worn.
    fixture.serializer->Save(PlayerSkinServiceData{"skin_gone"}, "Skin");
    // The id is missing from this shop too, and so is skin_base, which leaves the first entry as
    // the last resort.
    PlayerSkinService withoutBase;
    withoutBase.Construct(fixture.serializer, fixture.MakeShop({{"skin_first"}, {"skin_fox", 100}}));
    EXPECT_EQ(Worn(withoutBase), "skin_first");
}

TEST_F(PlayerSkinServiceTest, BadSkinsAreRefused) {
    fixture.serializer->Save(PlayerSkinServiceData{""}, "Skin");
    auto service = Create();
    EXPECT_EQ(Worn(*service), "skin_first") << "an empty id means nothing was chosen";
    EXPECT_THROW(service->SetSkin(nullptr), engine::GameError);
    EXPECT_THROW(service->SetPreviewSkin(nullptr), engine::GameError);
    // The refused null skins must leave the worn skin as it was, so a subscriber can go on using
    // its value without a null check.
    EXPECT_EQ(Worn(*service), "skin_first");

    auto empty = fixture.MakeShop({});
    PlayerSkinService noSkins;
    // With no entries there is nothing to fall back to, so Construct throws and doesn't leave the
    // service without a skin.
    EXPECT_THROW(noSkins.Construct(fixture.serializer, empty), engine::GameError);
}

}  // namespace
}  // namespace clamber::testing
