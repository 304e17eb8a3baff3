/*
 * Tests how a level's bounds become an image size and scale, and then the map command from level
 * file to PNG. The fit cases call LevelMap directly; the drawing test runs the tool, loads the
 * image it wrote and samples pixels at known world positions. The last test expects an output path
 * without a folder to be refused.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "LevelMap.h"
#include "LevelToolRun.h"

namespace clamber::test {
namespace {

// SmallLevel: 20 by 5 units grow to 24 by 9 with the margin, which at 40 px is 960 by 360.
// LongLevel: 500 by 8 units would be 20000 px wide, so the scale drops to 8000 / 500 = 16 and the
// height becomes 8 * 16 = 128.
struct FitCase {
    const char* name;
    glm::vec2 min;
    glm::vec2 max;
    glm::ivec2 size;
    float scale;
    friend void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }
};

// Two units of margin round what is drawn, 40 px a unit, the longer side at most 8000 px.
const FitCase kFitCases[] = {
    {"SmallLevel", {-10, 0}, {10, 5}, {960, 360}, 40},
    {"SinglePoint", {3, 3}, {3, 3}, {160, 160}, 40},
    {"LongLevel", {0, -2}, {496, 2}, {8000, 128}, 8000.0f / 500},
    {"TallLevel", {0, 0}, {10, 996}, {112, 8000}, 8000.0f / 1000},
};

class MapFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(MapFitTest, FitsTheLevelWithAMarginAtASensibleSize) {
    LevelMap::Frame frame = LevelMap::Fit(GetParam().min, GetParam().max);
    EXPECT_EQ(frame.size, GetParam().size);
    EXPECT_FLOAT_EQ(frame.scale, GetParam().scale);
    glm::vec2 corner = frame.ToPixels(GetParam().min + glm::vec2(-LevelMap::kMargin));
    // Pixel y grows downwards, so the lowest world point lands at the image's full height; the
    // tolerance leaves room for a size in whole pixels.
    EXPECT_NEAR(corner.y, static_cast<float>(frame.size.y), 1.0f) << "the bottom left of the margin";
    EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Levels, MapFitTest, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

SDL_Color PixelAt(SDL_Surface* surface, int x, int y) {
    // The conversion makes each pixel four bytes whatever format the image was loaded in. The
    // pitch counts bytes and may include padding, hence pitch / 4 to step a row.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    Uint32 pixel = static_cast<const Uint32*>(converted->pixels)[y * (converted->pitch / 4) + x];
    SDL_Color color;
    SDL_GetRGBA(pixel, converted->format, &color.r, &color.g, &color.b, &color.a);
    SDL_FreeSurface(converted);
    return color;
}

TEST(LevelMapTest, DrawsTheLevelIntoAPngOfItsSize) {
    // map/level.json: a floor at y 0 and a ceiling at y 5 from x -10 to 10, the player at (-8, 0.5); the sky behind
    // reaches far beyond and is drawn without being made room for.
    const std::string png = (ScratchFolder() / "map.png").string();
    ToolRun run = RunTool({"map", Fixture("map/level.json"), png});
    ASSERT_EQ(run.code, 0) << run.out;
    EXPECT_EQ(run.Lines().back(), Fixture("map/level.json") + ": map of 960x360 px (40 px per unit) written to " + png);

    SDL_Surface* map = IMG_Load(png.c_str());
    ASSERT_NE(map, nullptr) << IMG_GetError();
    EXPECT_EQ(map->w, 960);
    EXPECT_EQ(map->h, 360);
    // With its margin the map spans x -12 to 12 and y -2 to 7, so the start lies at ((-8 + 12) *
    // 40, (7 - 0.5) * 40) = (160, 260).
    SDL_Color start = PixelAt(map, 160, 260);  // the player's start marker at (-8, 0.5)
    EXPECT_GT(start.g, start.r + 60) << "the start is marked green";
    SDL_Color floor = PixelAt(map, 480, 280);  // the floor's edge at (0, 0)
    EXPECT_LT(floor.r + floor.g + floor.b, 200) << "edges are drawn dark";
    SDL_FreeSurface(map);
}

TEST(LevelMapTest, AnOutputInAFolderThatDoesntExistIsRefusedBeforeAnythingIsDrawn) {
    const std::string png = (ScratchFolder() / "no" / "map.png").string();
    ToolRun run = RunTool({"map", Fixture("map/level.json"), png});
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.Lines(),
              (std::vector<std::string>{png + ": the folder \"" + std::filesystem::path(png).parent_path().string() +
                                        "\" doesn't exist"}));
}

}  // namespace
}  // namespace clamber::test
