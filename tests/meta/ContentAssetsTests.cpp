/*
 * Loads small JSON assets, written to disk by each test, and checks the lookups and load-time
 * checks of the databases built from them. The fixture is its own asset resolver: the loader
 * receives it along with a file and can turn an address into another asset through the files map.
 * A referenced asset therefore has to be written and entered in the map before the asset that
 * refers to it is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"
#include "meta/MetaTypes.h"
#include "meta/OurGamesDatabase.h"
#include "meta/SkinShopDatabase.h"
#include "meta/TutorialDatabase.h"

namespace clamber {
namespace {

class ContentAssetsTest : public ::testing::Test, public engine::IAssetResolver {
protected:
    engine::Engine engine;
    // The types are registered before any test body runs, because the "type" field of the JSON has
    // to be matched to a class. This happens again for every test.
    ContentAssetsTest() {
        RegisterMetaTypes();
        std::filesystem::create_directories(folder);
    }
    ~ContentAssetsTest() override { std::filesystem::remove_all(folder); }

    // Passes itself on to the loader, so references inside the loaded asset are resolved through
    // the same map. An unknown address throws instead of giving null.
    std::shared_ptr<engine::Asset> LoadAsset(std::string_view address) override {
        auto found = files.find(std::string(address));
        if (found == files.end()) {
            throw engine::GameError("No catalogue entry for address \"" + std::string(address) + "\"");
        }
        return engine::LoadDataAssetFile(found->second, this);
    }
    std::string Write(const std::string& name, const std::string& text) {
        std::string path = (folder / name).string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(path) << text;
        return path;
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "clamber-content-assets";
    std::map<std::string, std::string> files;
};

TEST_F(ContentAssetsTest, SkinShopFindsTheFirstEntryOfAnId) {
    files["skins/base"] = Write("base.json", R"({"type": "PlayerSkin", "_id": "skin_base"})");
    files["skins/frog"] =
        Write("frog.json", R"({"type": "PlayerSkin", "_id": "skin_frog", "_bodyMaterial": "#55AA33"})");
    // The cast gives null if the loader built another type, hence the check for null before the
    // first use. skin_frog is listed twice, at 300 and at 1, to show which entry a lookup picks.
    auto shop = std::dynamic_pointer_cast<SkinShopDatabase>(
        engine::LoadDataAssetFile(Write("shop.json", R"({"type": "SkinShopDatabase", "_skins": [
            {"_skin": {"asset": "skins/base"}, "_donateSkin": true},
            {"_skin": {"asset": "skins/frog"}, "_price": 300, "_starsToUnlock": 9, "_roadmap": "Snow"},
            {"_skin": {"asset": "skins/frog"}, "_price": 1}]})"),
                                  this));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetAll().size(), 3u);
    EXPECT_EQ(shop->GetAll()[0].Roadmap(), "Jungle") << "the default roadmap";
    EXPECT_EQ(shop->GetSkin("skin_frog").Price(), 300) << "the first entry wins";
    EXPECT_EQ(shop->GetSkin("skin_frog").Roadmap(), "Snow");
    try {
        shop->GetSkin("skin_cat");
        FAIL();
    } catch (const engine::GameError& error) {
        EXPECT_STREQ(error.what(), "Can't find entry for id skin_cat");
    }
}

TEST_F(ContentAssetsTest, TutorialsAreFoundByTagAndBrokenContentIsRefusedAtLoad) {
    auto tutorials = std::dynamic_pointer_cast<TutorialDatabase>(
        engine::LoadDataAssetFile(Write("tutorials.json", R"({"type": "TutorialDatabase", "_tutorials": [
            {"_tag": "jump", "_tutorial": {"asset": "tutorials/jump"}},
            {"_tag": "wall", "_tutorial": {"asset": "tutorials/wall"}}]})"),
                                  this));
    EXPECT_EQ(tutorials->GetAllTags(), (std::vector<std::string>{"jump", "wall"}));
    // Neither tutorial address is in the files map, and LoadAsset would throw for it. The database
    // therefore loads without resolving its tutorials and hands out only their addresses.
    EXPECT_EQ(tutorials->GetTutorialByTag("wall").address, "tutorials/wall");
    EXPECT_THROW(tutorials->GetTutorialByTag("swim"), engine::GameError);

    std::string games = Write("games.json", R"({"type": "OurGamesDatabase", "_ourGameIcons": [
        {"_name": "Rocket", "_url": "file:///etc/passwd"}]})");
    // FAIL is reached only when nothing was thrown. The expected text starts with the path of the
    // file, so the message tells which asset to correct.
    try {
        engine::LoadDataAssetFile(games, this);
        FAIL();
    } catch (const engine::LoadError& error) {
        EXPECT_EQ(std::string(error.what()),
                  games + ": the link of \"Rocket\" must be an http or https address: file:///etc/passwd");
    }
    // This entry has a price but no _skin, which already stops the load rather than a later
    // lookup.
    std::string shop = Write("shop.json", R"({"type": "SkinShopDatabase", "_skins": [{"_price": 3}]})");
    EXPECT_THROW(engine::LoadDataAssetFile(shop, this), engine::LoadError);
}

}  // namespace
}  // namespace clamber
