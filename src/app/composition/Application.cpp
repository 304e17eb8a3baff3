#include "app/composition/Application.h"

#include <SDL.h>

#include <filesystem>
#include <iostream>

#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "engine/di/ContainerTicker.h"
#include "engine/platform/DataFolder.h"
#include "engine/tasks/Scheduler.h"

namespace clamber {
namespace {

// What `make play` shows until the game's own boot scene exists.
constexpr const char* kDefaultScene = "scenes/dev/sample";
// A headless run without --frames stops after ten seconds of virtual time.
constexpr int64_t kDefaultHeadlessFrames = 600;

}  // namespace

std::string FindAssetsFolder() {
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        if (std::filesystem::exists(beside / "catalogue.json")) {
            return beside.string();
        }
    }
    return std::string(CLAMBER_SOURCE_DIR) + "/assets";
}

void RegisterGameTypes() {}

int RunApplication(const CommandLine& line) {
    try {
        engine::Engine engine;
        if (line.seed) {
            engine::Random::InitState(*line.seed);
        }
        if (!line.dataDir.empty()) {
            engine::DataFolder::SetOverride(line.dataDir);
        }
        std::string assets = FindAssetsFolder();
        engine::LoadLayersFile(assets + "/layers.json");
        RegisterGameTypes();
        engine.AddSystem(std::make_unique<engine::ContainerTicker>());
        engine.AddSystem(std::make_unique<engine::Scheduler>());
        auto& content = engine.AddSystem(
            std::make_unique<engine::ContentSystem>(engine::Catalogue::LoadFile(assets + "/catalogue.json")));
        if (!line.input.empty()) {
            glm::vec2 centre = glm::vec2(engine.input().screenSize()) * 0.5f;
            engine.AddSystem(
                std::make_unique<engine::InputScriptPlayer>(engine::InputScript::LoadFile(line.input, centre)));
        }
        if (!line.trace.empty()) {
            throw engine::GameError("--trace needs the movement library, which this build doesn't have yet");
        }
        if (!line.headless) {
            engine::Log::Warning("This build has no window yet; running headless");
        }
        content.LoadScene(line.scene.empty() ? kDefaultScene : line.scene);
        int64_t frames = line.frames >= 0 ? line.frames : kDefaultHeadlessFrames;
        for (int64_t i = 0; i < frames && !engine.quitRequested(); ++i) {
            engine.RunFrame(engine::Time::kFixedDeltaTime);
        }
        if (!line.screenshot.empty()) {
            throw engine::GameError("--screenshot needs the renderer, which this build doesn't have yet");
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "clamber: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace clamber
