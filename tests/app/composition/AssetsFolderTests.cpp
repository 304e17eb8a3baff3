/*
 * Checks which of two candidate folders is chosen for the assets, using real folders on disk. Each
 * row of the table at the bottom says which folders and catalogues exist and what should come of
 * it. The fixture builds a scratch tree for the row, the test adds the row's files, then calls
 * ChooseAssetsFolder once and expects either a folder or an exact error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/composition/AssetsFolder.h"
#include "engine/core/GameError.h"

namespace clamber {
namespace {

struct AssetsCase {
    const char* name;
    bool installedFolder;     // an assets folder beside the executable
    bool installedCatalogue;  // … with its catalogue
    bool sourceCatalogue;
    const char* chosen;  // "installed", "source", or nullptr for an error
    // Must be set when chosen is nullptr, since Fill builds a std::string from it.
    const char* error;   // with {installed} and {source} for the two folders
};

std::string Fill(std::string text, const std::string& key, const std::string& value) {
    // The search resumes behind the inserted value, so a value that contains the key can't be
    // replaced again without end.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
        text.replace(at, key.size(), value);
    }
    return text;
}

class AssetsFolderTest : public ::testing::TestWithParam<AssetsCase> {
protected:
    // The source folder exists in each case, with or without a catalogue; bin/assets is left out
    // because its mere presence is one of the conditions tested.
    AssetsFolderTest() {
        std::filesystem::create_directories(root / "bin");
        std::filesystem::create_directories(root / "source" / "assets");
    }
    ~AssetsFolderTest() override { std::filesystem::remove_all(root); }

    std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) / ("clamber-assets-" + std::string(GetParam().name));
};

TEST_P(AssetsFolderTest, AnInstalledCopyWinsAndIsNeverSkippedSilently) {
    const AssetsCase& c = GetParam();
    std::filesystem::path installed = root / "bin" / "assets";
    std::filesystem::path source = root / "source" / "assets";
    if (c.installedFolder) {
        std::filesystem::create_directories(installed);
    }
    // A stream doesn't create folders, so a row with installedCatalogue needs installedFolder as
    // well.
    if (c.installedCatalogue) {
        std::ofstream(installed / "catalogue.json") << "{\"entries\": []}";
    }
    if (c.sourceCatalogue) {
        std::ofstream(source / "catalogue.json") << "{\"entries\": []}";
    }
    if (c.chosen == nullptr) {
        try {
            ChooseAssetsFolder(root / "bin", source);
            // FAIL records the failure and leaves the test body, so the expectations for a chosen
            // folder don't run.
            FAIL() << "no assets folder should be chosen";
        } catch (const engine::GameError& error) {
            EXPECT_EQ(std::string(error.what()),
                      Fill(Fill(c.error, "{installed}", installed.string()), "{source}", source.string()));
        }
        return;
    }
    AssetsFolder found = ChooseAssetsFolder(root / "bin", source);
    EXPECT_EQ(found.path, (std::string(c.chosen) == "installed" ? installed : source).string());
    EXPECT_FALSE(found.origin.empty());
}

// The row's name becomes both the test's suffix and its scratch folder, so it must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Choices, AssetsFolderTest,
    ::testing::Values(AssetsCase{"Installed", true, true, true, "installed", nullptr},
                      AssetsCase{"NothingInstalled", false, false, true, "source", nullptr},
                      AssetsCase{"InstalledWithoutItsCatalogue", true, false, true, nullptr,
                                 "{installed}/catalogue.json: missing from the assets installed beside the executable"},
                      AssetsCase{"NoAssetsAnywhere", false, false, false, nullptr,
                                 "No assets: neither {installed} beside the executable nor {source}/catalogue.json in "
                                 "the source tree"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clamber
