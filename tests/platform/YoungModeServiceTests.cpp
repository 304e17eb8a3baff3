/*
 * Checks how a stored age turns into young mode, using real files in a temporary folder. Each
 * service created over the shared serializer plays one run of the game: it reads the stored age
 * when it starts, and SetAge writes a new one for the next start. Within a run young mode can go
 * on but not off again, so some tests need a second service to see the effect of a later age.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "PlatformFixture.h"
#include "engine/core/Log.h"
#include "meta/BinarySerializer.h"
#include "platform/YoungModeService.h"

namespace clamber::testing {
namespace {

class YoungModeServiceTest : public ::testing::Test {
protected:
    std::unique_ptr<YoungModeService> Start() { return std::make_unique<YoungModeService>(serializer); }

    TemporaryFolder data;
    std::shared_ptr<BinarySerializer> serializer = std::make_shared<BinarySerializer>(data.path());
};

struct StoredAge {
    const char* name;
    std::optional<int32_t> age;  // none: no file
    bool youngMode;
    bool asked;
};

TEST_F(YoungModeServiceTest, AStoredAgeDecidesYoungModeAtStart) {
    const StoredAge cases[] = {
        {"no file", std::nullopt, false, false}, {"a child of 12", 12, true, true},
        {"a teenager of 13", 13, false, true},   {"a small child", 4, true, true},
        {"an adult", 40, false, true},
    };
    for (const StoredAge& stored : cases) {
        // Takes away the file of the case before, which the case without a file would otherwise
        // read. Removing a file that isn't there is no error.
        std::filesystem::remove(serializer->GetFilePath(YoungModeService::Filename));
        if (stored.age) {
            // Written through the serializer and not through SetAge, so the result comes from
            // reading at start alone.
            serializer->Save(YoungModeServiceData{*stored.age}, YoungModeService::Filename);
        }
        auto service = Start();
        EXPECT_EQ(service->YoungModeEnabled().Value(), stored.youngMode) << stored.name;
        EXPECT_EQ(service->IsAgeAsked(), stored.asked) << stored.name;
    }
}

TEST_F(YoungModeServiceTest, AChosenAgeIsSavedAndYoungModeOnlyTurnsOnWithinARun) {
    auto service = Start();
    // Subscribing delivers the current value at once, which gives the first false. Age 10 adds
    // true, and age 30 adds nothing.
    std::vector<bool> heard;
    engine::Disposable subscription =
        service->YoungModeEnabled().Subscribe([&](const bool& on) { heard.push_back(on); });
    service->SetAge(10);
    EXPECT_TRUE(service->IsAgeAsked());
    service->SetAge(30);
    EXPECT_TRUE(service->YoungModeEnabled().Value()) << "a later adult age waits for the next start";
    subscription.Dispose();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_EQ(serializer->Load<YoungModeServiceData>("YoungMode").Age, 30) << "the last age is the stored one";

    auto nextRun = Start();
    EXPECT_TRUE(nextRun->IsAgeAsked());
    EXPECT_FALSE(nextRun->YoungModeEnabled().Value());
    EXPECT_EQ(nextRun->Age(), 30);
}

TEST_F(YoungModeServiceTest, ADamagedSaveAsksTheAgeAgainAndIsKeptAside) {
    // An output stream creates no directories, so the folder must exist before the damaged file is
    // written.
    std::filesystem::create_directories(serializer->GetDirectoryPath());
    {
        // The inner block closes the stream, so the bytes are on file before the service reads
        // them.
        std::ofstream damaged(serializer->GetFilePath("YoungMode"), std::ios::binary);
        damaged << "not a record";
    }
    engine::LogCapture log;
    auto service = Start();
    EXPECT_FALSE(service->IsAgeAsked()) << "a damaged file is no stored age";
    EXPECT_FALSE(service->YoungModeEnabled().Value());
    EXPECT_TRUE(LogHas(log, engine::LogLevel::Error, "YoungMode")) << "the damage is logged, naming the file";
    EXPECT_TRUE(std::filesystem::exists(data.path() / "GameData" / "YoungMode.corrupt.1")) << "and nothing is lost";

    service->SetAge(8);
    // A new service is needed here: it proves that age 8 was read back from the file.
    EXPECT_TRUE(Start()->YoungModeEnabled().Value()) << "the new choice is stored in place of the damaged one";
}

}  // namespace
}  // namespace clamber::testing
