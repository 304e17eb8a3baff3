/*
 * Drives the skin shop through the real menu and checks one purchase in three places: the
 * character's colour, the coin text and the save files. Colours are read from the body sprite in
 * the room and compared with the skin asset's own material colour, so no colour value is written
 * into the test. The test then starts the game again on the same data folder to show that the
 * choice was saved.
 */
#include "PlayerJourney.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/PlayerSkin.h"
#include "meta/PlayerSkinService.h"
#include "meta/PlayerSkinServiceData.h"
#include "scenes/CustomizationRoom.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/IStartScreen.h"

namespace clamber::testing {
namespace {

class SkinShopJourney : public PlayerJourney {
protected:
    // The colour the character in the menu's room is dressed in.
    engine::Color RoomBodyColour() {
        engine::GameObject* body = Named(Find<CustomizationRoom>().gameObject(), "body");
        if (body == nullptr || body->GetComponent<engine::SpriteRenderer>() == nullptr) {
            throw std::runtime_error("the room's character has no body");
        }
        return body->GetComponent<engine::SpriteRenderer>()->color();
    }

    // The expected colour comes from the skin's data asset, so repainting a skin needs no change
    // here.
    engine::Color SkinColour(const std::string& id) {
        return Content().Load<PlayerSkin>("data/skins/" + id)->BodyMaterial();
    }

    // Reads the save file, not the running service, so it shows what the next start would load.
    std::string SavedSkin() {
        return Saves().Load<PlayerSkinServiceData>(PlayerSkinService::Filename).Skin.value_or("");
    }

private:
    // Searches depth first and returns the first match below `under`, which is not tested itself;
    // nullptr when nothing matches.
    static engine::GameObject* Named(engine::GameObject& under, const std::string& name) {
        for (engine::Transform* child : under.transform().children()) {
            if (child->gameObject().name() == name) {
                return &child->gameObject();
            }
            if (engine::GameObject* found = Named(child->gameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
};

// A player with 200 coins looks at the mint skin on the character, buys it and wears it: the room, the wallet and
// the save agree, also after the game starts again.
TEST_F(SkinShopJourney, ASkinBoughtInTheShopIsWornInTheRoomAndKept) {
    StoreCoins(200);
    BootToMenu();
    // Taken before any purchase, so the later inequality shows that the colour really changed.
    const engine::Color base = RoomBodyColour();
    Press("shop");
    RunUntil([this] { return ScreenIs<IShopScreen>(); }, "the skin shop");
    EXPECT_EQ(TextOf("screen/panel/safe/coins/text"), "200<sprite=0>");

    Press("skin_mint");
    EXPECT_EQ(RoomBodyColour(), SkinColour("skin_mint")) << "the character previews the selected skin";
    EXPECT_NE(SavedSkin(), "skin_mint") << "a preview is not worn";
    Press("buy");
    // The skin costs 150 here: 200 stored coins less 150 leaves 50.
    EXPECT_EQ(SavedCoins(), 50);
    EXPECT_EQ(SavedSkin(), "skin_mint");
    EXPECT_EQ(TextOf("screen/panel/safe/coins/text"), "50<sprite=0>");
    EXPECT_TRUE(Shows("skin_mint", "worn"));
    WaitForPressable("take_off");

    Press("back");
    RunUntil([this] { return ScreenIs<IStartScreen>(); }, "the start screen");
    EXPECT_EQ(RoomBodyColour(), SkinColour("skin_mint")) << "leaving the shop keeps the skin worn";
    EXPECT_NE(RoomBodyColour(), base);

    Relaunch();
    BootToMenu();
    EXPECT_EQ(RoomBodyColour(), SkinColour("skin_mint")) << "the saved skin is worn after a new start";
}

}  // namespace
}  // namespace clamber::testing
