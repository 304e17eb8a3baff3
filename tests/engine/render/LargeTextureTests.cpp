#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "SoftwareDevice.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"

namespace engine::testing {
namespace {

// Four coloured quarters: red top left, blue top right, green bottom left, yellow bottom right.
std::shared_ptr<Image> Quarters() {
    return Image::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="256" viewBox="0 0 1024 256">
<rect x="0" y="0" width="512" height="128" fill="#ff0000"/><rect x="512" y="0" width="512" height="128" fill="#0000ff"/>
<rect x="0" y="128" width="512" height="128" fill="#00ff00"/><rect x="512" y="128" width="512" height="128" fill="#ffff00"/>
</svg>)",
                          "quarters.svg");
}

struct PathCase {
    const char* name;
    bool direct;
};

// A picture about 2,400 pixels wide and as large on the target, drawn as a UI image with a texture offset is:
// triangles that are not rectangles. SDL's own textured triangles overflow on it and read outside the texture.
TEST(LargeTextureTest, ABigPictureDrawnAsTrianglesShowsItselfOnEverySoftwarePath) {
    for (const PathCase& path : {PathCase{"straight into the surface", true}, PathCase{"through SDL", false}}) {
        SCOPED_TRACE(path.name);
        SoftwareDevice target(2400, 700, path.direct);
        std::shared_ptr<Image> image = Quarters();
        SDL_Texture* texture = target.device().ImageTexture(*image, {2400, 600});
        ASSERT_NE(texture, nullptr);
        int width = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
        ASSERT_GT(width, 2000) << "the texture is as large as the picture is drawn";
        // A fan round the centre: four triangles, none of them half of a rectangle.
        const SDL_Color white{255, 255, 255, 255};
        std::vector<SDL_Vertex> vertices{{{1200, 300}, white, {0.5f, 0.5f}},
                                         {{0, 0}, white, {0, 0}},
                                         {{2400, 0}, white, {1, 0}},
                                         {{2400, 600}, white, {1, 1}},
                                         {{0, 600}, white, {0, 1}}};
        std::vector<int> indices{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
        target.device().DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                     static_cast<int>(indices.size()));
        struct Probe {
            int x, y;
            uint32_t rgb;
        };
        for (const Probe& probe : {Probe{300, 150, 0xFF0000u}, Probe{1140, 60, 0xFF0000u}, Probe{2100, 150, 0x0000FFu},
                                   Probe{1260, 60, 0x0000FFu}, Probe{300, 450, 0x00FF00u}, Probe{2100, 450, 0xFFFF00u},
                                   Probe{1200, 650, 0x000000u}}) {
            EXPECT_EQ(target.Rgb(probe.x, probe.y), probe.rgb) << "at (" << probe.x << ", " << probe.y << ")";
        }
    }
}

}  // namespace
}  // namespace engine::testing
