#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "SoftwareDevice.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 180;
constexpr int kHeight = 40;

uint32_t& PixelOf(SDL_Surface& surface, int x, int y) {
    return static_cast<uint32_t*>(surface.pixels)[y * (surface.pitch / 4) + x];
}

// A target whose every pixel differs from its neighbours, so that a blend against the wrong pixel shows.
void LayBackground(SoftwareDevice& target) {
    SDL_Surface& surface = target.surface();
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            PixelOf(surface, x, y) = 0xFF000000u | static_cast<uint32_t>((x * 37) % 256) << 16 |
                                     static_cast<uint32_t>((y * 53) % 256) << 8 |
                                     static_cast<uint32_t>((x * y * 11) % 256);
        }
    }
}

// 64×6 texels whose rows change between clear, opaque and partly clear in every way a copy must handle: runs of
// each, a row that changes at every texel, a row of one cover, edges that are partly clear.
std::shared_ptr<Image> Striped() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 6, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 64; ++x) {
            uint32_t alpha = 255;
            switch (y) {
                case 0:  // clear, opaque, partly clear, clear
                    alpha = x < 10 ? 0 : x < 30 ? 255 : x < 40 ? 128 : 0;
                    break;
                case 1:  // every texel another cover
                    alpha = x % 3 == 0 ? 0 : x % 3 == 1 ? 255 : 90;
                    break;
                case 2:  // all opaque
                    break;
                case 3:  // all clear
                    alpha = 0;
                    break;
                case 4:  // a ramp
                    alpha = static_cast<uint32_t>(x * 4);
                    break;
                default:  // opaque with partly clear ends
                    alpha = x == 0 || x == 63 ? 40 : 255;
                    break;
            }
            PixelOf(*surface, x, y) =
                alpha << 24 | static_cast<uint32_t>(x * 4) << 16 | static_cast<uint32_t>(200 - y * 30) << 8 | 0x40u;
        }
    }
    return Image::FromSurface(surface);
}

bool SamePixels(SoftwareDevice& a, SoftwareDevice& b, const char* what) {
    SDL_Surface& one = a.surface();
    SDL_Surface& other = b.surface();
    for (int y = 0; y < one.h; ++y) {
        for (int x = 0; x < one.w; ++x) {
            if (PixelOf(one, x, y) != PixelOf(other, x, y)) {
                ADD_FAILURE() << what << ": first difference at (" << x << ", " << y << "): " << std::hex
                              << PixelOf(one, x, y) << " against " << PixelOf(other, x, y);
                return false;
            }
        }
    }
    return true;
}

struct CopyCase {
    const char* name;
    float x, y;
    Color tint;
};

// A texture drawn at its own size is copied, run by run. A quad over the same whole pixels is read texel by
// texel: the two must agree to the bit, however the target's edges cut the copy.
TEST(SoftwareCopyTest, ACopyShowsWhatATexelPerPixelQuadShowsWhereverTheEdgesCutIt) {
    const CopyCase cases[] = {
        {"inside", 10, 5, Color::White()},
        {"cut on the left", -7, 3, Color::White()},
        {"cut on the right", 150, 2, Color::White()},
        {"cut at the top and the bottom", 20, -2, Color::White()},
        {"half faded", 30, 30, {1, 1, 1, 0.5f}},
        {"tinted and cut", -20, 34, {0.5f, 1, 0.25f, 0.8f}},
    };
    std::shared_ptr<Image> image = Striped();
    for (const CopyCase& c : cases) {
        SoftwareDevice copied(kWidth, kHeight, true);
        SoftwareDevice read(kWidth, kHeight, true);
        LayBackground(copied);
        LayBackground(read);
        copied.device().DrawTexture(copied.device().ImageTexture(*image, {64, 6}), {c.x, c.y, 64, 6}, false, false,
                                    c.tint);
        read.device().DrawTextureQuad(read.device().ImageTexture(*image, {64, 6}),
                                      TextureQuad{{c.x, c.y}, {0, 0}, {64, 0}, {0, 6}}, c.tint);
        SamePixels(copied, read, c.name);
    }
}

// Art that moves copies its texture a pixel larger or smaller now and then: the last column and row are
// repeated, or left out.
TEST(SoftwareCopyTest, ACopyAPixelLargerRepeatsTheLastColumnAndRowAndOneSmallerLeavesThemOut) {
    std::shared_ptr<Image> image = Striped();
    SoftwareDevice larger(kWidth, kHeight, true);
    larger.device().DrawTexture(larger.device().ImageTexture(*image, {64, 6}), {10, 10, 65, 7}, false, false,
                                Color::White());
    SDL_Surface& grown = larger.surface();
    for (int y = 10; y < 17; ++y) {
        EXPECT_EQ(PixelOf(grown, 74, y), PixelOf(grown, 73, y)) << "row " << y;
    }
    for (int x = 10; x < 75; ++x) {
        EXPECT_EQ(PixelOf(grown, x, 16), PixelOf(grown, x, 15)) << "column " << x;
    }
    EXPECT_EQ(PixelOf(grown, 75, 12), 0xFF000000u);
    EXPECT_EQ(PixelOf(grown, 40, 17), 0xFF000000u);

    SoftwareDevice smaller(kWidth, kHeight, true);
    smaller.device().DrawTexture(smaller.device().ImageTexture(*image, {64, 6}), {10, 10, 63, 5}, false, false,
                                 Color::White());
    SDL_Surface& shrunk = smaller.surface();
    for (int y = 10; y < 16; ++y) {
        EXPECT_EQ(PixelOf(shrunk, 73, y), 0xFF000000u) << "row " << y;
    }
    EXPECT_EQ(PixelOf(shrunk, 40, 15), 0xFF000000u);
    EXPECT_EQ(PixelOf(shrunk, 40, 14), PixelOf(grown, 40, 14));
}

// A 12×12 panel: a clear corner, partly clear edges, an opaque middle in two colours.
std::shared_ptr<Image> Panel() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 12, 12, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const int edge = std::min(std::min(x, 11 - x), std::min(y, 11 - y));
            const uint32_t alpha = x + y < 2 ? 0 : edge == 0 ? 70 : edge == 1 ? 180 : 255;
            PixelOf(*surface, x, y) = alpha << 24 | (x < 6 ? 0xE08020u : 0x2080E0u);
        }
    }
    return Image::FromSurface(surface);
}

// The nine slices of the panel stretched over a box from `low` (pixels) `size` large, borders of 4 texels drawn
// 4 pixels wide, every corner `color`.
std::vector<SDL_Vertex> NineSlices(glm::vec2 low, glm::vec2 size, SDL_Color color, std::vector<int>& indices) {
    const float xs[4] = {low.x, low.x + 4, low.x + size.x - 4, low.x + size.x};
    const float ys[4] = {low.y, low.y + 4, low.y + size.y - 4, low.y + size.y};
    const float uvs[4] = {0, 4.0f / 12, 8.0f / 12, 1};
    std::vector<SDL_Vertex> vertices;
    indices.clear();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int first = static_cast<int>(vertices.size());
            for (int corner = 0; corner < 4; ++corner) {
                const int across = column + (corner == 1 || corner == 2 ? 1 : 0);
                const int down = row + (corner >= 2 ? 1 : 0);
                vertices.push_back({{xs[across], ys[down]}, color, {uvs[across], uvs[down]}});
            }
            for (int index : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(first + index);
            }
        }
    }
    return vertices;
}

struct BakeCase {
    const char* name;
    glm::vec2 low;
    glm::vec2 size;
    Color tint;
    float hue;
};

// A panel stretched over a box is filtered pixel by pixel; once it holds still, it is a copy of a picture of
// itself. The picture must show exactly what drawing the slices shows, wherever the box sits.
TEST(BakedPicturesTest, SteadyTrianglesDrawTheVeryPixelsOfTheirSlicesFromTheirPicture) {
    const BakeCase cases[] = {
        {"on whole pixels", {10, 6}, {120, 24}, Color::White(), 0},
        {"between pixels", {10.3f, 5.6f}, {97.45f, 21.8f}, Color::White(), 0},
        {"faded and tinted", {-3.5f, 20.25f}, {60, 30}, {0.4f, 0.9f, 1, 0.6f}, 0},
        {"hue turned", {100.7f, 2}, {70.6f, 36}, {1, 1, 1, 0.9f}, 75},
    };
    std::shared_ptr<Image> image = Panel();
    for (const BakeCase& c : cases) {
        SoftwareDevice sliced(kWidth, kHeight, true);
        SoftwareDevice baked(kWidth, kHeight, true);
        LayBackground(sliced);
        LayBackground(baked);
        auto byte = [](float value) { return static_cast<uint8_t>(std::lround(value * 255)); };
        std::vector<int> indices;
        std::vector<SDL_Vertex> tinted =
            NineSlices(c.low, c.size, {byte(c.tint.r), byte(c.tint.g), byte(c.tint.b), byte(c.tint.a)}, indices);
        SDL_Texture* texture = sliced.device().ImageTexture(*image, {12, 12});
        sliced.device().DrawGeometry(texture, tinted.data(), static_cast<int>(tinted.size()), indices.data(),
                                     static_cast<int>(indices.size()), c.hue);

        std::vector<SDL_Vertex> white = NineSlices(c.low, c.size, {255, 255, 255, 255}, indices);
        const TriangleList triangles{white.data(), static_cast<int>(white.size()), indices.data(),
                                     static_cast<int>(indices.size())};
        SDL_Texture* bakedTexture = baked.device().ImageTexture(*image, {12, 12});
        const BakedPictures::Plan plan = baked.device().PlanBake(bakedTexture, triangles, c.hue);
        ASSERT_NE(plan.key, 0u) << c.name;
        EXPECT_TRUE(baked.device().DrawBaked(bakedTexture, triangles, plan, c.tint, c.hue)) << c.name;
        EXPECT_EQ(baked.device().stats().bakes, 1) << c.name;
        SamePixels(sliced, baked, c.name);
    }
}

TEST(BakedPicturesTest, APictureIsKeptForTheSameTrianglesAWholePixelAwayAndMadeAgainForAnyOtherChange) {
    std::shared_ptr<Image> image = Panel();
    SoftwareDevice target(kWidth, kHeight, true);
    SDL_Texture* texture = target.device().ImageTexture(*image, {12, 12});
    auto draw = [&](glm::vec2 low, glm::vec2 size, float hue) {
        std::vector<int> indices;
        std::vector<SDL_Vertex> white = NineSlices(low, size, {255, 255, 255, 255}, indices);
        const TriangleList triangles{white.data(), static_cast<int>(white.size()), indices.data(),
                                     static_cast<int>(indices.size())};
        const BakedPictures::Plan plan = target.device().PlanBake(texture, triangles, hue);
        target.device().DrawBaked(texture, triangles, plan, Color::White(), hue);
        return target.device().stats().bakes;
    };
    EXPECT_EQ(draw({10.5f, 4}, {50, 20}, 0), 1);
    EXPECT_EQ(draw({10.5f, 4}, {50, 20}, 0), 1) << "drawn again";
    EXPECT_EQ(draw({31.5f, 9}, {50, 20}, 0), 1) << "whole pixels away";
    EXPECT_EQ(draw({31.75f, 9}, {50, 20}, 0), 2) << "a quarter of a pixel away";
    EXPECT_EQ(draw({31.75f, 9}, {51, 20}, 0), 3) << "wider";
    EXPECT_EQ(draw({31.75f, 9}, {51, 20}, 30), 4) << "its hue turned";

    SoftwareDevice throughSdl(kWidth, kHeight, false);
    SDL_Texture* sdlTexture = throughSdl.device().ImageTexture(*image, {12, 12});
    std::vector<int> indices;
    std::vector<SDL_Vertex> white = NineSlices({10, 4}, {50, 20}, {255, 255, 255, 255}, indices);
    const TriangleList triangles{white.data(), static_cast<int>(white.size()), indices.data(),
                                 static_cast<int>(indices.size())};
    EXPECT_EQ(throughSdl.device().PlanBake(sdlTexture, triangles).key, 0u)
        << "without a software target, stretching costs little: no pictures";
    EXPECT_FALSE(throughSdl.device().DrawBaked(sdlTexture, triangles, {}, Color::White()));
}

}  // namespace
}  // namespace engine::testing
