/*
 * Checks the settings against the real sound and vibration services: a test writes an observable
 * switch and looks at the audio volume, the number of impacts or the log. Construct connects the
 * settings to both services and already applies the sound switch once, so silence and a first call
 * exist before a test body starts. The language test goes through the global localization, with
 * the terms the platform fixture loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "engine/localization/Localization.h"
#include "platform/SettingsService.h"
#include "platform/SoundService.h"
#include "platform/VibrationService.h"

namespace clamber::testing {
namespace {

// The real sound service, counting what it was asked.
class CountingSoundService final : public ISoundService {
public:
    void SoundOff() override {
        ++calls;
        _sound.SoundOff();
    }
    void SoundOn() override {
        ++calls;
        _sound.SoundOn();
    }
    int calls = 0;

private:
    SoundService _sound;
};

class SettingsServiceTest : public PlatformTest {
protected:
    // The body runs after all members are initialised, so both services exist when they are handed
    // over.
    SettingsServiceTest() { settings.Construct(sound, vibration); }

    int impacts = 0;
    std::shared_ptr<CountingSoundService> sound = std::make_shared<CountingSoundService>();
    // The callback stands for the device and counts each impact. It captures this, so the service
    // must not call it after the fixture is gone.
    std::shared_ptr<VibrationService> vibration = std::make_shared<VibrationService>([this] { ++impacts; });
    SettingsService settings;
};

// One moment of a run and what the player hears afterwards.
struct SoundStep {
    const char* moment;
    enum { Boot, PlayerSwitches, Pause, Resume } what;
    bool value = false;  // the player's switch
    float volume;
};

// Plays the steps on one settings object, so each expected volume depends on the steps before it.
TEST_F(SettingsServiceTest, SoundIsSilentUntilTheBootAndWhilePausedAndComesBackAsItWas) {
    EXPECT_FLOAT_EQ(audio->volume(), 0.0f) << "silent from the settings' creation on";
    const SoundStep steps[] = {
        {"the boot ends", SoundStep::Boot, true, 1.0f},
        {"a pause", SoundStep::Pause, false, 0.0f},
        {"the game resumes", SoundStep::Resume, false, 1.0f},
        {"the player switches sound off", SoundStep::PlayerSwitches, false, 0.0f},
        {"a pause with sound off", SoundStep::Pause, false, 0.0f},
        {"resuming with sound off", SoundStep::Resume, false, 0.0f},
        {"the player switches sound on", SoundStep::PlayerSwitches, true, 1.0f},
    };
    // What the game states do: keep the value, mute, and restore the kept value.
    bool previous = false;
    for (const SoundStep& step : steps) {
        switch (step.what) {
            case SoundStep::Boot:
            case SoundStep::PlayerSwitches:
                settings.SoundEnabled().SetValue(step.value);
                break;
            case SoundStep::Pause:
                // Keeps the player's choice before muting. In the second pause it keeps false, so
                // resuming writes false again and the game stays silent.
                previous = settings.SoundEnabled().Value();
                settings.SoundEnabled().SetValue(false);
                break;
            case SoundStep::Resume:
                settings.SoundEnabled().SetValue(previous);
                break;
        }
        EXPECT_FLOAT_EQ(audio->volume(), step.volume) << "after " << step.moment;
    }
    // The calls are: off at creation, on at boot, off and on around the first pause, off by the
    // player, on by the player. The second pause and resume write false over false and add none.
    EXPECT_EQ(sound->calls, 6) << "one call at creation and one per real change: writing an equal value calls nothing";
}

TEST_F(SettingsServiceTest, VibrationFollowsItsSwitchAndSaysWhenItIsOff) {
    EXPECT_FALSE(vibration->enabled()) << "every run starts with vibration off";
    EXPECT_EQ(impacts, 0);
    engine::LogCapture log;
    vibration->VibrateShort();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Vibrate is disabled"));
    EXPECT_EQ(impacts, 0);

    // Writing true causes an impact by itself, which makes 1; the VibrateShort below makes 2.
    // Switching off adds none.
    settings.VibrationEnabled().SetValue(true);
    EXPECT_EQ(impacts, 1) << "switching on is felt at once";
    vibration->VibrateShort();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "VibrateShort"));
    EXPECT_EQ(impacts, 2);

    settings.VibrationEnabled().SetValue(false);
    vibration->VibrateShort();
    EXPECT_EQ(impacts, 2);
}

// German stands for a language outside the pair: it leads to English, so the switch isn't a plain
// swap of two values.
TEST_F(SettingsServiceTest, ChangeLanguageSwitchesBetweenEnglishAndRussian) {
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case& change : {Case{"English", "Russian"}, Case{"Russian", "English"}, Case{"German", "English"}}) {
        engine::Localization::Current().SetCurrentLanguage(change.from);
        settings.ChangeLanguage();
        EXPECT_EQ(engine::Localization::Current().CurrentLanguage(), change.to) << "from " << change.from;
    }
}

// The service is built without a callback here, so both calls must work with none set. The log
// line shows that VibrateShort got past the disabled check after OnVibration.
TEST(VibrationServiceTest, ServesTheEngineHapticsWithoutADevice) {
    engine::Engine engine;
    VibrationService vibration;
    engine::LogCapture log;
    vibration.OnVibration();
    vibration.VibrateShort();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "VibrateShort"));
}

}  // namespace
}  // namespace clamber::testing
