/*
 * Tests the settings screen against fake settings and vibration services, in both directions: a
 * tap has to change the setting, and a changed setting has to move the switch. Each test opens the
 * screen from its scene and then works through scene paths or through the fakes, which it shares
 * with the screen. The last test disposes the screen and checks that taps no longer reach the
 * fakes.
 */
#include <string>

#include "MenuFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/menu/SettingsScreen.h"

namespace clamber::testing {
namespace {

class SettingsScreenTest : public MenuTest {
protected:
    // Members are initialised before this body runs, so both fakes exist here although they are
    // declared further down.
    SettingsScreenTest() {
        services.RegisterInstance<ISettingsService>(settings);
        services.RegisterInstance<IVibrationService>(vibration);
    }

    // The on or off picture shown, and the state's text.
    std::string Look(const std::string& row) {
        // Both pictures are read, so a switch showing both or neither yields a text that matches
        // no expectation.
        const bool on = Find("screen/panel/safe/board/" + row + "/switch/on").activeSelf();
        const bool off = Find("screen/panel/safe/board/" + row + "/switch/off").activeSelf();
        const std::string picture = on && !off ? "on picture" : off && !on ? "off picture" : "both or neither";
        return picture + ", " + Get<engine::Text>("screen/panel/safe/board/" + row + "/state").text();
    }

    std::shared_ptr<FakeSettingsService> settings = std::make_shared<FakeSettingsService>();
    std::shared_ptr<FakeVibrationService> vibration = std::make_shared<FakeVibrationService>();
};

TEST_F(SettingsScreenTest, SwitchesAndSettingsFollowEachOther) {
    Open<SettingsScreen>("scenes/ui/settings_screen");
    auto& sound = Get<engine::Toggle>("screen/panel/safe/board/sound/switch");
    auto& vibrate = Get<engine::Toggle>("screen/panel/safe/board/vibration/switch");
    EXPECT_TRUE(sound.isOn());
    EXPECT_FALSE(vibrate.isOn());
    EXPECT_EQ(Look("sound"), "on picture, On");
    EXPECT_EQ(Look("vibration"), "off picture, Off");

    Click("screen/panel/safe/board/sound/switch");
    EXPECT_FALSE(settings->sound.Value()) << "a tap switches the setting";
    EXPECT_EQ(Look("sound"), "off picture, Off");

    // Written straight to the fake, without a tap, so only the screen's own binding can move the
    // switch.
    settings->vibration.SetValue(true);
    EXPECT_TRUE(vibrate.isOn()) << "the switch follows the setting";
    EXPECT_EQ(Look("vibration"), "on picture, On");
}

TEST_F(SettingsScreenTest, TheLanguageButtonSwitchesLanguageAndRelabelsAtOnce) {
    Open<SettingsScreen>("scenes/ui/settings_screen");
    Click("screen/panel/safe/board/language/button");
    EXPECT_EQ(settings->languageChanges, 1);
    EXPECT_EQ(Look("sound"), "on picture, Вкл");
    EXPECT_EQ(Look("vibration"), "off picture, Выкл");
    EXPECT_EQ(Get<engine::Text>("screen/panel/safe/board/language/button/label").text(), "Русский");
}

TEST_F(SettingsScreenTest, BackReportsAndDisposeReleasesTheSwitches) {
    SettingsScreen& screen = Open<SettingsScreen>("scenes/ui/settings_screen");
    int back = 0;
    engine::Disposable subscription = screen.OnBack().Subscribe([&](const engine::Unit&) { ++back; });
    Click("screen/panel/safe/back");
    EXPECT_EQ(back, 1);
    screen.Dispose();
    // Sound starts on, so a tap that still reached the setting would turn it off.
    Click("screen/panel/safe/board/sound/switch");
    EXPECT_TRUE(settings->sound.Value()) << "no longer bound";
    Click("screen/panel/safe/board/language/button");
    EXPECT_EQ(settings->languageChanges, 0);
}

}  // namespace
}  // namespace clamber::testing
