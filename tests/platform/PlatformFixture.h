#pragma once

#include "support/TaskError.h"

#include "support/LogHas.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/AdvertisementStatus.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Scheduler.h"

namespace clamber {

// Statuses by name in failure messages.
inline void PrintTo(AdvertisementStatus status, std::ostream* out) {
    constexpr const char* kNames[] = {"NotLoaded", "Completed", "Failed"};
    *out << kNames[static_cast<int>(status)];
}

}  // namespace clamber

namespace clamber::testing {

std::string ReadText(const std::filesystem::path& file);

// A headless engine with the scheduler, a silent audio system and the content of tests/fixtures/platform (or of
// another catalogue), the engine's, meta and platform types registered, and the fixtures' localization terms.
class PlatformTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static std::string SourcePath(const std::string& relative) {
        return std::string(CLAMBER_SOURCE_DIR) + "/" + relative;
    }

    explicit PlatformTest(const std::string& catalogue = "tests/fixtures/platform/catalogue.json");
    // Time scale is global: a test that pauses the game must not leave the next one paused.
    ~PlatformTest() override { engine::Time::SetTimeScale(1); }

    template <class Task>
    void Finish(Task& task, int maxFrames = 240) {
        for (int frame = 0; frame < maxFrames && !task.IsCompleted(); ++frame) {
            engine.RunFrame(kFrame);
        }
        ASSERT_TRUE(task.IsCompleted()) << "the task should end within " << maxFrames << " frames";
    }
    // The message a failed task ended with, or "" when it didn't fail.
    template <class Task>
    static std::string ErrorOf(Task& task) {
        return testing::ErrorOf(task);
    }

    engine::Engine engine;
    engine::AudioSystem* audio = nullptr;
    engine::ContentSystem* content = nullptr;
};

}  // namespace clamber::testing
