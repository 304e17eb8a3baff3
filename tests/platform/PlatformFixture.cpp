#include "PlatformFixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/assembly/EngineAssembly.h"
#include "engine/localization/Localization.h"
#include "meta/MetaTypes.h"
#include "platform/PlatformTypes.h"

namespace clamber::testing {

TemporaryFolder::TemporaryFolder() {
    static std::atomic<int> counter{0};
    std::string name = "clamber-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    _path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(_path, ignored);
}

bool LogHas(const engine::LogCapture& log, engine::LogLevel level, std::string_view part) {
    for (const engine::LogLine& line : log.lines()) {
        if (line.level == level && line.text.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

PlatformTest::PlatformTest(const std::string& catalogue) {
    engine::RegisterEngineTypes();
    RegisterMetaTypes();
    RegisterPlatformTypes();
    engine.AddSystem(std::make_unique<engine::Scheduler>());
    audio = &engine.AddSystem(std::make_unique<engine::AudioSystem>(false));
    content =
        &engine.AddSystem(std::make_unique<engine::ContentSystem>(engine::Catalogue::LoadFile(SourcePath(catalogue))));
    engine::Localization::Current().LoadTermsText(
        "key,English,Russian,German\ntip_one,First tip,Первый совет,Erster Tipp\n"
        "tip_two,Second tip,Второй совет,Zweiter Tipp\n",
        "platform test terms");
}

}  // namespace clamber::testing
