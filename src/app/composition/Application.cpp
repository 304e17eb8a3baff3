#include "app/composition/Application.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "app/composition/AssetsFolder.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/LoadError.h"
#include "engine/data/SceneLoader.h"
#include "engine/localization/Localization.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Font.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"
#include "level/camera/CameraTypes.h"
#include "level/geometry/GeometryTypes.h"
#include "level/geometry/Spline2dController.h"
#include "level/objects/LevelObjectTypes.h"
#include "level/runtime/LevelRuntimeTypes.h"
#include "meta/MetaTypes.h"
#include "player/CharacterEffectTypes.h"
#include "player/PlayerTypes.h"
#include "player/TouchPanel.h"
#include "player/graphics/PlayerGraphicsTypes.h"
#include "player/movement/MovementTrace.h"
#include "player/movement/MovementTypes.h"
#include "scenes/SceneTypes.h"
#include "ui/framework/UiFrameworkTypes.h"

namespace clamber {
namespace {

// What the game opens until its own boot scene exists.
constexpr const char* kDefaultScene = "scenes/dev/character_lab";
// A headless run without --frames stops after ten seconds of virtual time.
constexpr int64_t kDefaultHeadlessFrames = 600;
// Offscreen pictures (screenshots) are drawn at the UI's reference resolution.
constexpr glm::ivec2 kOffscreenSize{1920, 1080};

// Ends a windowed run after a set number of frames (`--frames` with a window).
class FrameLimit : public engine::EngineSystem {
public:
    explicit FrameLimit(int64_t frames) : _frames(frames) {}
    void OnEndOfFrame() override {
        if (engine::Time::frameCount() >= _frames) {
            engine::Engine::Current().RequestQuit();
        }
    }

private:
    int64_t _frames;
};

// The text font and the inline icons (<sprite=0> coin, <sprite=1> star) every text uses.
void InstallTextDefaults(engine::ContentSystem& content, engine::RenderSystem* render) {
    auto font = content.Load<engine::Font>("fonts/inter").shared();
    engine::Text::SetDefaultFont(font);
    if (render != nullptr) {
        render->device().SetDefaultFont(font);
        render->device().SetDefaultIcons({content.Load<engine::Image>("art/icons/coin").shared(),
                                          content.Load<engine::Image>("art/icons/star").shared()});
    }
}

// Checked before the run: otherwise a long run would end with nothing to show for it.
void CheckScreenshotFile(const std::string& file) {
    const std::filesystem::path path(file);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        throw engine::GameError("--screenshot " + file + ": is a folder, not a file");
    }
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ignored)) {
        throw engine::GameError("--screenshot " + file + ": the folder \"" + folder.string() + "\" doesn't exist");
    }
}

// The trace follows the first object of that name in any loaded scene, children included.
void CheckTraceTarget(const std::string& name, const std::string& scene) {
    for (const auto& loaded : engine::Engine::Current().scenes().scenes()) {
        for (const auto& object : loaded->objects()) {
            if (object->name() == name) {
                return;
            }
        }
    }
    throw engine::GameError("--trace " + name + ": no object of that name in " + scene);
}

}  // namespace

void RegisterGameTypes() {
    engine::RegisterEngineTypes();
    RegisterMovementTypes();
    RegisterGeometryTypes();
    RegisterSplineTypes();
    RegisterCameraTypes();
    RegisterLevelObjectTypes();
    RegisterMetaTypes();
    RegisterTouchInputTypes();
    RegisterCharacterEffectTypes();
    RegisterPlayerGraphicsTypes();
    RegisterPlayerTypes();
    RegisterLevelRuntimeTypes();
    RegisterSceneTypes();
    RegisterUiFrameworkTypes();
}

engine::AssembledEngine AssembleGame(engine::Engine& engine, const engine::EngineOptions& options) {
    RegisterGameTypes();
    return engine::AssembleEngine(engine, options);
}

int RunApplication(const CommandLine& line, std::ostream& errors) {
    try {
        // First, so that every run's log says which copy of the assets it read.
        AssetsFolder found = FindAssetsFolder();
        engine::Log::Info("Assets: {} ({})", found.path, found.origin);
        const std::string& assets = found.path;
        if (!line.screenshot.empty()) {
            CheckScreenshotFile(line.screenshot);
        }
        engine::Engine engine;
        if (line.seed) {
            engine::Random::InitState(*line.seed);
        }
        if (!line.dataDir.empty()) {
            engine::DataFolder::SetOverride(line.dataDir);
        }
        engine::LoadLayersFile(assets + "/layers.json");
        engine::Localization::Current().LoadTerms(assets + "/localization/terms.csv");

        // Headless runs draw nothing unless a screenshot is wanted; then they draw offscreen.
        bool offscreen = line.headless || !line.screenshot.empty();
        engine::EngineOptions options;
        options.draws = !line.headless || !line.screenshot.empty();
        options.window.offscreen = offscreen;
        if (offscreen) {
            options.window.size = kOffscreenSize;
        }
        options.inputScript = line.input;
        options.audioDevice = !offscreen;
        options.catalogue = assets + "/catalogue.json";
        if (!line.trace.empty()) {
            // Traces go to stdout, one JSON line per step; the log stays on stderr.
            options.afterPhysics = [&](engine::Engine& traced) {
                traced.AddSystem(std::make_unique<MovementTrace>(line.trace, std::cout));
            };
        }
        engine::AssembledEngine assembled = AssembleGame(engine, options);
        engine::Window* window = assembled.window;
        engine::RenderSystem* render = assembled.render;
        engine::ContentSystem& content = *assembled.content;
        InstallTextDefaults(content, render);
        const std::string scene = line.scene.empty() ? kDefaultScene : line.scene;
        content.LoadScene(scene);
        if (!line.trace.empty()) {
            CheckTraceTarget(line.trace, scene);
        }

        if (!offscreen) {
            if (line.frames >= 0) {
                engine.AddSystem(std::make_unique<FrameLimit>(line.frames));
            }
            engine::RunWindowLoop(engine, *window);
            return 0;
        }
        int64_t frames = line.frames >= 0 ? line.frames : kDefaultHeadlessFrames;
        for (int64_t i = 0; i < frames && !engine.quitRequested(); ++i) {
            engine.RunFrame(engine::Time::kFixedDeltaTime);
        }
        if (!line.screenshot.empty()) {
            render->SaveScreenshot(line.screenshot);
        }
        return 0;
    } catch (const std::exception& error) {
        errors << "clamber: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace clamber
