/*
 * Assembles an engine from the layers file and a catalogue, then builds, starts and unloads scenes
 * inside it. The layers are read before the engine is assembled, and the assembled parts hold the
 * content system that later loads use. Starting a scene goes through the same build step, so its
 * name is chosen alike whether or not it is run.
 */
#include "LevelSession.h"

#include <filesystem>

#include "app/composition/Application.h"
#include "app/composition/AssetsFolder.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"

namespace clamber {
namespace {

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // With an error code passed in, a path that doesn't exist gives false instead of throwing, so
    // it simply matches no entry.
    return std::filesystem::equivalent(a, b, error);
}

}  // namespace

LevelSession::LevelSession(const std::string& catalogueFile) {
    AssetsFolder assets = FindAssetsFolder();
    engine::LoadLayersFile(assets.path + "/layers.json");
    engine::EngineOptions options;
    if (catalogueFile.empty()) {
        options.catalogue = assets.catalogue();
        options.moreCatalogues = {assets.levelCatalogue()};
    } else {
        options.catalogue = catalogueFile;
    }
    _parts = AssembleGame(_engine, options);
}

LevelSession::~LevelSession() = default;

const engine::Catalogue& LevelSession::catalogue() const {
    return _parts.content->catalogue();
}

const engine::ResourceLocation* LevelSession::LocationOf(const std::string& file) const {
    for (const engine::ResourceLocation& location : catalogue().entries()) {
        if (location.kind == "scene" && SameFile(location.file, file)) {
            return &location;
        }
    }
    return nullptr;
}

engine::Scene& LevelSession::Build(const std::string& file) {
    const engine::ResourceLocation* location = LocationOf(file);
    // A file outside the catalogue is named by its stem: "levels/cave.json" becomes "cave".
    std::string name = location != nullptr ? location->address : std::filesystem::path(file).stem().string();
    return engine::LoadSceneFile(_engine.scenes(), file, name, _parts.content);
}

engine::Scene& LevelSession::Start(const std::string& file, std::vector<std::string>& errors) {
    engine::Scene& scene = Build(file);
    engine::LogCapture log;
    try {
        scene.Run();
        _engine.RunFrame(engine::Time::kFixedDeltaTime);
    } catch (...) {
        // The caller never receives the scene when this throws, so nobody else could unload it.
        Unload(scene);
        throw;
    }
    for (const engine::LogLine& line : log.lines()) {
        if (line.level == engine::LogLevel::Error) {
            errors.push_back(line.text);
        }
    }
    return scene;
}

void LevelSession::Unload(engine::Scene& scene) {
    _engine.scenes().UnloadScene(scene);
}

}  // namespace clamber
