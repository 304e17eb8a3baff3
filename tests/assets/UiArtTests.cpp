#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTypes.h"
#include "support/Pixels.h"

namespace clamber {
namespace {

using clamber::testing::AssetsFolder;

// Pixels the image paints at its natural size: an SVG whose every shape the rasteriser ignores paints none.
int PaintedPixels(const engine::Image& image) {
    SDL_Surface* surface = image.Rasterise(image.size());
    if (surface == nullptr) {
        return 0;
    }
    int painted = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            painted += (row[x] >> 24) != 0 ? 1 : 0;
        }
    }
    if (surface != image.surface()) {
        SDL_FreeSurface(surface);
    }
    return painted;
}

// Every picture under art/ui is listed in the game's catalogue as an image and loads and paints through it,
// so a screen can place any piece of the kit by its address.
TEST(UiArtTest, EveryPieceUnderArtUiLoadsThroughTheCatalogue) {
    engine::Engine engine;
    engine::RegisterRenderTypes();
    engine::ContentSystem content{engine::Catalogue::LoadFile(AssetsFolder() + "catalogue.json")};
    std::map<std::string, const engine::ResourceLocation*> byFile;
    for (const auto& entry : content.catalogue().entries()) {
        byFile[std::filesystem::weakly_canonical(entry.file).string()] = &entry;
    }
    int pieces = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetsFolder() + "art/ui")) {
        if (!file.is_regular_file()) {
            continue;
        }
        ++pieces;
        const std::string path = std::filesystem::weakly_canonical(file.path()).string();
        auto found = byFile.find(path);
        if (found == byFile.end()) {
            ADD_FAILURE() << path << ": not in the catalogue";
            continue;
        }
        const engine::ResourceLocation& entry = *found->second;
        EXPECT_EQ(entry.kind, "image") << entry.address;
        try {
            auto image = content.Load<engine::Image>(entry.address);
            EXPECT_GT(image->size().x, 0) << entry.address;
            EXPECT_GT(PaintedPixels(*image), 0) << entry.address << ": paints nothing";
        } catch (const std::exception& error) {
            ADD_FAILURE() << entry.address << ": " << error.what();
        }
    }
    EXPECT_GT(pieces, 0) << "no pictures found under art/ui";
}

}  // namespace
}  // namespace clamber
