/*
 * Builds the common ground of the platform tests: it registers the types first, then adds the
 * systems and loads the content catalogue, and last fills the global localization with two terms
 * in three languages.
 */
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

// Binary mode keeps the bytes as stored, line ends included. A file that can't be opened gives "",
// the same as an empty one.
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
