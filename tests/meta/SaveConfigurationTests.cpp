/*
 * Checks that a SaveConfiguration asset written as JSON loads through the general asset loader
 * with its three file names in the right fields.
 */
#include <gtest/gtest.h>

#include "ReferenceProgram.h"
#include "engine/core/Engine.h"
#include "engine/data/DataAsset.h"
#include "engine/data/SceneLoader.h"
#include "meta/MetaTypes.h"
#include "meta/SaveConfiguration.h"

namespace clamber::testing {
namespace {

TEST(SaveConfiguration, LoadsItsThreeFileNamesFromAnAsset) {
    engine::Engine engine;
    RegisterMetaTypes();
    TemporaryFolder folder;
    WriteFileBytes(folder.path() / "save.json", R"({"type": "SaveConfiguration", "_settingsSavefile": "Settings",
        "_moneySavefile": "Currencies", "_commonDataSavefile": "Common"})");
    auto asset = engine::LoadDataAssetFile((folder.path() / "save.json").string());
    auto* configuration = dynamic_cast<SaveConfiguration*>(asset.get());
    // The cast gives null both when nothing was loaded and when the asset is of another type, so
    // the test must stop here before using the pointer.
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->SettingsSavefile(), "Settings");
    EXPECT_EQ(configuration->MoneySavefile(), "Currencies");
    EXPECT_EQ(configuration->CommonDataSavefile(), "Common");
}

}  // namespace
}  // namespace clamber::testing
