/*
 * Checks playback through a real engine: an AudioSystem is added to it, a running scene holds
 * objects with AudioSource components, and clips loaded from the repository's assets are handed to
 * those sources or to the system's music channel. The parameterised tests run once with a device
 * requested and once without, and expect the same answers from both. Time passes for a sound as
 * the engine runs frames, so the silent test measures a clip's end in frames. The remaining tests
 * cover loading: broken files, the moment of decoding, and a source with no audio system to play
 * through.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The path is built from the source directory compiled into the test, so the working directory of
// the run doesn't matter.
std::string Sound(const char* name) {
    return std::string(CLAMBER_SOURCE_DIR) + "/assets/audio/" + name + ".wav";
}

// The same behaviour with the dummy device and with no device at all: sounds play for their length.
class AudioTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The engine owns the system, the scene and the source; the fixture keeps plain pointers
        // into it, valid for as long as _engine lives.
        _audio = &_engine.AddSystem(std::make_unique<AudioSystem>(GetParam()));
        _scene = &_engine.scenes().CreateScene("audio");
        _scene->Run();
        _source = &_scene->CreateObject("speaker").AddComponent<AudioSource>();
        _coin = AudioClip::LoadFile(Sound("coin"));
    }

    Engine _engine;
    AudioSystem* _audio = nullptr;
    Scene* _scene = nullptr;
    AudioSource* _source = nullptr;
    std::shared_ptr<AudioClip> _coin;
};

// The parameter goes straight to AudioSystem's constructor; true asks for a device and false for
// none, which is why silent() is expected to be its opposite.
INSTANTIATE_TEST_SUITE_P(DeviceOrSilent, AudioTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Device" : "Silent"; });

TEST_P(AudioTest, ASourcePlaysAndStops) {
    EXPECT_EQ(_audio->silent(), !GetParam());
    EXPECT_NEAR(_coin->length(), 0.52f, 0.01f);
    EXPECT_FALSE(_source->isPlaying());
    _source->SetClip(_coin);
    _source->Play();
    EXPECT_TRUE(_source->isPlaying());
    _source->Stop();
    EXPECT_FALSE(_source->isPlaying());
    _source->SetLoop(true);
    // The source is looping here, so it can't have run out by itself: the stop seen below comes
    // from disabling it.
    _source->Play();
    _source->SetEnabled(false);
    EXPECT_FALSE(_source->isPlaying()) << "disabling stops it";
}

TEST_P(AudioTest, MusicHasItsOwnChannelAndAnotherTrackReplacesIt) {
    auto music = AudioClip::LoadFile(Sound("music_2"));
    _audio->PlayMusic(music);
    _source->SetClip(_coin);
    _source->Play();
    EXPECT_TRUE(_audio->musicPlaying());
    EXPECT_TRUE(_source->isPlaying());
    // The short clip replaces the track on the music channel while the source plays the same clip.
    // Both share one AudioClip, and stopping the music below must leave the source alone.
    _audio->PlayMusic(_coin, false);
    EXPECT_EQ(_audio->music(), _coin);
    _audio->StopMusic();
    EXPECT_FALSE(_audio->musicPlaying());
    EXPECT_TRUE(_source->isPlaying()) << "effects go on without the music";
}

TEST_P(AudioTest, VolumesStayWithinZeroAndOne) {
    _audio->SetVolume(1.7f);
    EXPECT_EQ(_audio->volume(), 1.0f);
    _audio->SetVolume(-2);
    EXPECT_EQ(_audio->volume(), 0.0f);
    _audio->SetMusicVolume(0.25f);
    EXPECT_EQ(_audio->musicVolume(), 0.25f);
    _source->SetVolume(3);
    EXPECT_EQ(_source->volume(), 1.0f);
}

TEST(SilentAudioTest, ASoundEndsAfterItsLengthAndALoopDoesNot) {
    Engine engine;
    // The capture has to exist before the system is added, because the message is logged during
    // that call.
    LogCapture log;
    auto& audio = engine.AddSystem(std::make_unique<AudioSystem>(false));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Sound is off; the game runs silent"));
    Scene& scene = engine.scenes().CreateScene("silent");
    scene.Run();
    auto& once = scene.CreateObject("once").AddComponent<AudioSource>();
    auto& looped = scene.CreateObject("looped").AddComponent<AudioSource>();
    auto clip = AudioClip::LoadFile(Sound("jump"));
    once.SetClip(clip);
    looped.SetClip(clip);
    looped.SetLoop(true);
    once.Play();
    looped.Play();
    engine.RunFrames(6);  // 0.1 s of 0.18
    EXPECT_TRUE(once.isPlaying());
    // Twelve frames make 0.2 s in all, past the clip's 0.18 s, so the plain source has ended while
    // the looped one goes on.
    engine.RunFrames(6);
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_FALSE(audio.musicPlaying());
}

TEST(AudioClipTest, AFileThatIsNoSoundFailsToLoadWithADevice) {
    Engine engine;
    engine.AddSystem(std::make_unique<AudioSystem>());
    std::string garbage = ::testing::TempDir() + "garbage.wav";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the load reads them.
    std::ofstream(garbage) << "RIFF but not really";
    EXPECT_THROW(AudioClip::LoadFile(garbage), GameError);
    EXPECT_THROW(AudioClip::LoadFile("/nonexistent.wav"), GameError);
}

// Music holds megabytes decoded: a long sound is only checked when loaded and decoded for good when first played;
// a short one (an effect) is ready at once.
TEST(AudioClipTest, ALongSoundIsDecodedWhenFirstPlayedAndAShortOneWhenLoaded) {
    Engine engine;
    AudioSystem& audio = engine.AddSystem(std::make_unique<AudioSystem>());
    ASSERT_FALSE(audio.silent()) << "the dummy device is open";
    auto music = AudioClip::LoadFile(Sound("music_2"));
    auto coin = AudioClip::LoadFile(Sound("coin"));
    // Guards the premise: if the track were shorter than the limit, the check on late decoding
    // would prove nothing.
    EXPECT_GT(music->length(), AudioClip::kLongestDecodedAtLoad);
    EXPECT_FALSE(music->decoded());
    EXPECT_TRUE(coin->decoded());
    audio.PlayMusic(music);
    EXPECT_TRUE(music->decoded());
    EXPECT_TRUE(audio.musicPlaying());
}

TEST(AudioSourceTest, WithoutAnAudioSystemASourceStaysQuiet) {
    Engine engine;
    Scene& scene = engine.scenes().CreateScene("none");
    scene.Run();
    auto& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(AudioClip::LoadFile(Sound("click")));
    source.Play();
    source.PlayOneShot(source.clip());
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace engine
