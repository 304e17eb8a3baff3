/*
 * Loads the customization room with a real skin service and checks the character's colours and the
 * camera's field of view. The constructor registers the services before a test loads the room, and
 * the service is then resolved from the scope to change the skin. The camera test calls the
 * fitting function directly with different aspect ratios, so no screen has to be resized.
 */
#include <cmath>

#include "MenuFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/BinarySerializer.h"
#include "meta/PlayerSkinService.h"
#include "scenes/CustomizationRoom.h"
#include "support/TemporaryFolder.h"
#include "ui/menu/RoomCameraFit.h"

namespace clamber::testing {
namespace {

class CustomizationRoomTest : public MenuTest {
protected:
    CustomizationRoomTest() {
        // The same database instance goes to the service and to the expectations, so both read the
        // same skins.
        database = content->Load<SkinShopDatabase>("data/skins/skin_database").shared();
        // The serializer works in a folder of the fixture's own, which keeps it away from real
        // save data and from other tests.
        services.RegisterInstance<BinarySerializer>(std::make_shared<BinarySerializer>(folder.path()));
        services.RegisterInstance<SkinShopDatabase>(database);
        services.Register<PlayerSkinService>(engine::Lifetime::Singleton).As<IPlayerSkinService>();
    }

    engine::Color BodyColour() {
        return Get<engine::SpriteRenderer>(
                   "room/character/graphics/rotation/mirror/offset/death/model/whole/pose/upper/torso/body")
            .color();
    }

    TemporaryFolder folder;
    std::shared_ptr<SkinShopDatabase> database;
};

TEST_F(CustomizationRoomTest, TheCharacterWearsWhatTheSkinServiceMakesCurrent) {
    Load<CustomizationRoom>("scenes/menu/customization_room");
    engine.RunFrame(kFrame);
    auto skins = scope->Resolve<IPlayerSkinService>();
    EXPECT_EQ(BodyColour(), database->GetSkin("skin_base").Skin()->BodyMaterial());
    skins->SetPreviewSkin(database->GetSkin("skin_mint").Skin());
    // No frame runs between the change and this read, so the new skin must reach the sprite within
    // the SetPreviewSkin call.
    EXPECT_EQ(BodyColour(), database->GetSkin("skin_mint").Skin()->BodyMaterial()) << "a shop preview shows at once";
    skins->RemovePreviewSkin();
    EXPECT_EQ(BodyColour(), database->GetSkin("skin_base").Skin()->BodyMaterial());
}

TEST_F(CustomizationRoomTest, TallScreensWidenTheViewSoTheCharacterKeepsItsShare) {
    Load<CustomizationRoom>("scenes/menu/customization_room");
    auto& fit = Get<RoomCameraFit>("room/camera");
    // Half the height seen at a distance of 10 units. The angle is in degrees, and pi / 360 both
    // halves it and turns it into radians: about 48.46 degrees gives 10 * tan(24.23°) = 4.5, a
    // view 9 units high.
    auto halfHeight = [](float fieldOfView) { return 10.0f * std::tan(fieldOfView * 3.14159265f / 360.0f); };
    struct Case {
        const char* screen;
        float aspect;
        float height;  // world units shown
    };
    // In landscape the height stays at 9 units, so the width is 16 or 12. The portrait phone keeps
    // a width of 7 units instead, which makes the height 7 * 2340 / 1080, about 15.17.
    const Case cases[] = {{"landscape 16:9", 16.0f / 9.0f, 9.0f},
                          {"landscape 4:3", 4.0f / 3.0f, 9.0f},
                          {"portrait phone", 1080.0f / 2340.0f, 7.0f * 2340.0f / 1080.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(2 * halfHeight(fit.FieldOfViewFor(c.aspect)), c.height, 1e-3f) << c.screen;
    }
}

}  // namespace
}  // namespace clamber::testing
