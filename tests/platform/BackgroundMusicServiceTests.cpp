/*
 * Checks which track plays once the music service is enabled, once an id is asked for, and when
 * the id or the player is missing. Enabled() builds the service from a scene address and a track
 * list and waits for Enable(). The tests then compare CurrentMusic(), the id the service holds,
 * with Playing(), the clip its audio source is really playing. Audio moves on as the engine runs
 * frames, so the timing test counts frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlatformFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "meta/MusicsData.h"
#include "platform/BackgroundMusicService.h"

namespace clamber::testing {
namespace {

class BackgroundMusicServiceTest : public PlatformTest {
protected:
    // The catalogue is a parameter so that ShippedMusicTest can use the same helpers on the game's
    // own assets.
    explicit BackgroundMusicServiceTest(const std::string& catalogue = "tests/fixtures/platform/catalogue.json")
        : PlatformTest(catalogue) {}

    std::unique_ptr<BackgroundMusicService> Enabled(const std::string& scene, const std::string& data) {
        auto service = std::make_unique<BackgroundMusicService>(*content, engine::AssetReference{scene},
                                                                content->Load<MusicsData>(data).shared());
        auto enabled = service->Enable();
        Finish(enabled);
        EXPECT_FALSE(enabled.IsFaulted()) << ErrorOf(enabled);
        return service;
    }
    // Gives an empty string both without a source and with one that has stopped, so an empty
    // answer alone doesn't tell the two apart. The clip is read only while the source plays.
    static std::string Playing(const BackgroundMusicService& service) {
        engine::AudioSource* source = service.audioSource();
        return source != nullptr && source->isPlaying() ? source->clip()->name() : "";
    }
};

TEST_F(BackgroundMusicServiceTest, EnableStartsTheMenuMusicAndEachIdSwitchesTrack) {
    auto music = Enabled("scenes/music", "data/musics");
    ASSERT_NE(music->audioSource(), nullptr) << "the music player is the scene root's audio source";
    // Enable() alone selects id 2; no PlayMusic() call has been made yet.
    EXPECT_EQ(music->CurrentMusic(), "2");
    EXPECT_NE(Playing(*music).find("tone_high"), std::string::npos) << Playing(*music);
    music->PlayMusic("1");
    EXPECT_EQ(music->CurrentMusic(), "1");
    EXPECT_NE(Playing(*music).find("tone_low"), std::string::npos) << Playing(*music);
}

TEST_F(BackgroundMusicServiceTest, TheTrackPlayingPlaysOnWhenAskedForAgain) {
    auto music = Enabled("scenes/music", "data/musics");
    music->PlayMusic("1");
    // The fixture's player doesn't loop and its tracks last 0.5 s: a restart at 0.3 s would still play at 0.6 s.
    engine.RunFrames(18);
    music->PlayMusic("1");
    engine.RunFrames(18);
    EXPECT_EQ(Playing(*music), "") << "the track went on to its end instead of starting again";
}

TEST_F(BackgroundMusicServiceTest, AnUnknownIdIsLoggedAndChangesNothing) {
    auto music = Enabled("scenes/music", "data/musics");
    engine::LogCapture log;
    music->PlayMusic("7");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Music with id 7 not exits"));
    // The track chosen by Enable() stays current and goes on playing.
    EXPECT_EQ(music->CurrentMusic(), "2");
    EXPECT_NE(Playing(*music), "");
}

TEST_F(BackgroundMusicServiceTest, AMusicSceneWithoutAPlayerIsLoggedAndStaysSilent) {
    // Captured before Enabled(), since the error is logged while that runs.
    engine::LogCapture log;
    auto music = Enabled("scenes/music_without_player", "data/musics");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Music scene scenes/music_without_player holds no audio source"))
        << "an audio source on a child doesn't count";
    EXPECT_EQ(music->audioSource(), nullptr);
    // Without a player the request is dropped whole: the id isn't recorded either.
    music->PlayMusic("1");
    EXPECT_EQ(music->CurrentMusic(), "");
}

class ShippedMusicTest : public BackgroundMusicServiceTest {
protected:
    ShippedMusicTest() : BackgroundMusicServiceTest("assets/catalogue.json") {}
};

TEST_F(ShippedMusicTest, TheGamesMusicSceneLoopsItsTwoTracks) {
    auto music = Enabled("scenes/music", "data/audio/musics");
    ASSERT_NE(music->audioSource(), nullptr);
    EXPECT_TRUE(music->audioSource()->loop());
    EXPECT_NE(Playing(*music).find("music_2"), std::string::npos) << Playing(*music);
    music->PlayMusic("1");
    EXPECT_NE(Playing(*music).find("music_1"), std::string::npos) << Playing(*music);
}

}  // namespace
}  // namespace clamber::testing
