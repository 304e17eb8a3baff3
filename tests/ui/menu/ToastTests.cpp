#include <string>

#include "MenuFixture.h"
#include "engine/render/Image.h"
#include "engine/ui/UiImage.h"
#include "ui/framework/PopupMessageView.h"

namespace clamber::testing {
namespace {

using ToastTest = MenuTest;

// The game's toast: a refusal is red (the only red toast), the other types take the kit's ordinary colours, and
// each message sets its own look whatever the one before was.
TEST_F(ToastTest, TheMessageTypePicksTheToastsPanel) {
    PopupMessageView& view = Load<PopupMessageView>("scenes/ui/toast");
    const engine::UiImage& panel = *Find("toast/safe/panel").GetComponent<engine::UiImage>();
    const std::pair<EPopupMessageType, const char*> cases[] = {
        {EPopupMessageType::Red, "art/ui/toast_red"},     {EPopupMessageType::Grey, "art/ui/toast_grey"},
        {EPopupMessageType::Blue, "art/ui/toast_info"},   {EPopupMessageType::Red, "art/ui/toast_red"},
        {EPopupMessageType::Green, "art/ui/toast_green"},
    };
    for (const auto& [type, sprite] : cases) {
        auto shown = view.Show(type, "message");
        ASSERT_NE(panel.sprite(), nullptr);
        EXPECT_EQ(panel.sprite()->address(), sprite) << "type " << static_cast<int>(type);
        view.Hide();
        Finish(shown);
    }
}

}  // namespace
}  // namespace clamber::testing
