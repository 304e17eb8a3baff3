/*
 * Checks the short messages that pop in, stay and shrink away, and the helper that switches
 * buttons on and off. The message service loads its scene on first use and drops what is asked for
 * during that load; once the scene is there, a new message cuts the running one short and takes
 * its place. The tests read the toast's scale and text from the loaded scene.
 */
#include <memory>

#include "ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/framework/ButtonExtension.h"
#include "ui/framework/PopupMessageService.h"
#include "ui/framework/PopupMessageView.h"

namespace clamber::testing {
namespace {

class PopupMessageTest : public ScreenTest {
protected:
    // Takes the first root of the first scene, so it may be called only once the toast's scene is
    // loaded: front() on an empty list is undefined.
    engine::Transform& Panel() {
        engine::GameObject* root = engine.scenes().scenes().front()->rootObjects().front();
        return *root->transform().GetChild(0);
    }
    const std::string& Shown() { return Panel().GetChild(0)->gameObject().GetComponent<engine::Text>()->text(); }

    PopupMessageService service{*content, "Ui/Toast"};
};

TEST_F(PopupMessageTest, MessagePopsInStaysAndShrinksAway) {
    auto message = service.ShowMessage(EPopupMessageType::Red, "Not enough coins");
    engine.RunFrame(kFrame);
    // An assertion that stops the test, because Panel() below needs the scene.
    ASSERT_EQ(SceneCount(), 1u);
    EXPECT_LT(Panel().localScale().x, 0.25f) << "the toast grows from nothing";
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(Panel().localScale().x, 1.0f) << "popped in and on display";
    EXPECT_EQ(Shown(), "Not enough coins");
    Finish(message);
    EXPECT_FLOAT_EQ(Panel().localScale().x, 0.0f);
}

TEST_F(PopupMessageTest, MessageWhileTheSceneLoadsIsDropped) {
    auto first = service.ShowMessage(EPopupMessageType::Grey, "first");
    auto dropped = service.ShowMessage(EPopupMessageType::Grey, "dropped");
    // Dropped means completed at once, not queued: five frames later the first text still stands.
    EXPECT_TRUE(dropped.IsCompleted());
    engine.RunFrames(5);
    EXPECT_EQ(SceneCount(), 1u);
    EXPECT_EQ(Shown(), "first");
}

TEST_F(PopupMessageTest, SecondMessageFinishesTheFirstAndShowsItself) {
    auto first = service.ShowMessage(EPopupMessageType::Blue, "first");
    // 40 frames are about 0.67 s, past the pop-in and still within the time on display.
    engine.RunFrames(40);
    ASSERT_FALSE(first.IsCompleted());
    auto second = service.ShowMessage(EPopupMessageType::Green, "second");
    EXPECT_TRUE(first.IsCompleted()) << "the first toast is cut short";
    // The text changes inside the call, before a frame runs; the pop-in then starts over.
    EXPECT_EQ(Shown(), "second");
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(Panel().localScale().x, 1.0f);
    Finish(second);
}

TEST(ButtonExtensionTest, SwitchingChangesInteractabilityAndOnlyThePicturesOpacity) {
    engine::Engine engine;
    engine::GameObject& object = engine.scenes().CreateScene("buttons").CreateObject("button");
    auto& picture = object.AddComponent<engine::UiImage>();
    picture.SetColor(engine::Color{0.2f, 0.4f, 0.6f, 1.0f});
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&picture);

    ButtonExtension::SwitchOff(button, 0.5f);
    EXPECT_FALSE(button.interactable());
    EXPECT_FLOAT_EQ(picture.color().a, 0.5f);
    // Only alpha may change, so a tinted picture keeps its tint through off and on.
    EXPECT_FLOAT_EQ(picture.color().r, 0.2f) << "colour channels stay";
    ButtonExtension::SwitchOn(button);
    EXPECT_TRUE(button.interactable());
    EXPECT_FLOAT_EQ(picture.color().a, 1.0f);
    EXPECT_FLOAT_EQ(picture.color().b, 0.6f);
}

}  // namespace
}  // namespace clamber::testing
