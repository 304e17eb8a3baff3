/*
 * Checks that one hue set on the material reaches the renderers handed to its Setup, with and
 * without the optional mesh.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/framework/HueShiftMaterial.h"

namespace clamber::testing {
namespace {

TEST(HueShiftMaterialTest, SettingTheHueTurnsEveryRendererItHas) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("skins");
    // The scene runs before the skins are built, so the components join a live scene and Setup
    // comes after they are added.
    scene.Run();
    struct Case {
        const char* name;
        bool shape;  // whether there is a mesh along a shape besides the sprite
    };
    for (const Case c : {Case{"sprite and shape", true}, Case{"sprite alone", false}}) {
        engine::GameObject& skin = scene.CreateObject(c.name);
        auto& sprite = skin.AddComponent<engine::SpriteRenderer>();
        // Stays null for the sprite alone, and Setup is given that null: setting the hue must then
        // turn the sprite without needing a mesh.
        engine::MeshRenderer* shape = nullptr;
        if (c.shape) {
            skin.AddComponent<engine::MeshFilter>();
            shape = &skin.AddComponent<engine::MeshRenderer>();
        }
        auto& material = skin.AddComponent<HueShiftMaterial>();
        material.Setup(&sprite, shape);
        // Setup only connects the renderers; the hue moves with SetCurrentHue.
        EXPECT_EQ(sprite.hue(), 0.0f) << c.name << ": nothing is turned before the hue is set";

        material.SetCurrentHue(135);
        EXPECT_EQ(material.CurrentHue(), 135.0f) << c.name;
        EXPECT_EQ(sprite.hue(), 135.0f) << c.name;
        if (shape != nullptr) {
            EXPECT_EQ(shape->hue(), 135.0f) << c.name;
        }
    }
}

}  // namespace
}  // namespace clamber::testing
