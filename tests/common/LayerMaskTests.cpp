/*
 * Pins down how layer ids and names combine into a 32-bit mask, and when that mask is computed
 * again. The container keeps its first result for good, while the asset follows its setters.
 * Expected bits for names come from the game's own layers file, loaded by the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/CombinedLayerMask.h"
#include "common/CombinedLayerMaskContainer.h"
#include "common/ScriptableLayerMask.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"

namespace clamber {
namespace {

class LayerMaskTest : public ::testing::Test {
protected:
    LayerMaskTest() { engine::LoadLayersFile(std::string(CLAMBER_SOURCE_DIR) + "/assets/layers.json"); }
    static uint32_t Bit(const char* name) { return 1u << engine::Layers::NameToLayer(name); }

    engine::Engine engine;
};

TEST_F(LayerMaskTest, IdsSetTheirBitModulo32AndUnknownNamesSetBit31) {
    CombinedLayerMask mask;
    // Id 33 wraps to bit 1 and -1 to bit 31, the same bit that an unknown name sets below.
    mask.AddLayers(std::vector<int32_t>{0, 33, -1});
    EXPECT_EQ(mask.Mask(), (1u << 0) | (1u << 1) | (1u << 31));
    CombinedLayerMask named;
    named.AddLayers(std::vector<std::string>{"Ground", "Player"});
    EXPECT_EQ(named.Mask(), Bit("Ground") | Bit("Player"));
    named.AddLayers(std::vector<std::string>{"NoSuchLayer"});
    EXPECT_EQ(named.Mask(), Bit("Ground") | Bit("Player") | (1u << 31));
}

TEST_F(LayerMaskTest, TheContainerBuildsOnFirstReadAndNeverAgain) {
    CombinedLayerMaskContainer container({2}, {"Ground"});
    EXPECT_EQ(container.Mask(), (1u << 2) | Bit("Ground"));
    // The fields are written directly after the first read; a rebuild would give only bit 5.
    container._layerIds = {5};
    container._layerNames.clear();
    EXPECT_EQ(container.Mask(), (1u << 2) | Bit("Ground")) << "the cache stays";
}

TEST_F(LayerMaskTest, TheAssetRebuildsWhenItsSettingsChange) {
    // Registered before loading, so that the file's "type" can be turned into an object.
    engine::TypeRegistry::Current().RegisterDataAsset<ScriptableLayerMask>("ScriptableLayerMask");
    std::string path = (std::filesystem::temp_directory_path() / "clamber-layer-mask.json").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(path) << R"({"type": "ScriptableLayerMask", "_layerIds": [1], "_layerNames": ["Hazard"]})";
    auto asset = std::dynamic_pointer_cast<ScriptableLayerMask>(engine::LoadDataAssetFile(path));
    std::filesystem::remove(path);
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Mask(), (1u << 1) | Bit("Hazard"));
    // Set after a read, so a mask kept from that read must give way.
    asset->SetLayerNames({"Collectible"});
    EXPECT_EQ(asset->Mask(), (1u << 1) | Bit("Collectible"));
    asset->SetLayerIds({});
    EXPECT_EQ(asset->Mask(), Bit("Collectible"));
}

}  // namespace
}  // namespace clamber
