#include "app/composition/Application.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/AssetsFolder.h"
#include "app/composition/CompositionTypes.h"
#include "app/composition/FreshDataFolder.h"
#include "app/composition/RunOutcome.h"
#include "app/states/AppStateTypes.h"
#include "content/ContentTypes.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/InputRecorder.h"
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
#include "engine/platform/GameClock.h"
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
#include "platform/PlatformTypes.h"
#include "player/CharacterEffectTypes.h"
#include "player/PlayerTypes.h"
#include "player/TouchPanel.h"
#include "player/graphics/PlayerGraphicsTypes.h"
#include "player/movement/MovementTrace.h"
#include "player/movement/MovementTypes.h"
#include "scenes/SceneTypes.h"
#include "ui/framework/UiFrameworkTypes.h"
#include "ui/level/LevelUiTypes.h"
#include "ui/menu/MenuTypes.h"

namespace clamber {
namespace {

// The game itself: the bootstrap scene builds the root scope and starts the boot.
constexpr const char* kDefaultScene = "scenes/bootstrap";
// A headless run without --frames stops after ten seconds of virtual time.
constexpr int64_t kDefaultHeadlessFrames = 600;
// Offscreen pictures (screenshots) are drawn at the UI's reference resolution unless --size says otherwise.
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

// Unknown languages are refused here rather than ignored, so a screenshot never shows the wrong one.
void UseLanguage(const std::string& language) {
    engine::Localization& localization = engine::Localization::Current();
    const std::vector<std::string>& known = localization.languages();
    if (std::find(known.begin(), known.end(), language) == known.end()) {
        std::string names;
        for (const std::string& name : known) {
            names += (names.empty() ? "" : ", ") + name;
        }
        throw engine::GameError("--language " + language + ": the terms have " + names);
    }
    localization.SetCurrentLanguage(language);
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

// The opening comments of a recording: how to play it back.
std::string RecordingHeader(const CommandLine& line, const std::string& scene, uint32_t seed) {
    return "Input of a clamber run, replayed by:\n  clamber --headless --scene " + scene + " --seed " +
           std::to_string(seed) + " --input " + line.record +
           " --frames N\nwith N the frames counted on the last line.";
}

}  // namespace

void RegisterGameTypes() {
    engine::RegisterEngineTypes();
    RegisterSceneTypes();
    RegisterAppStateTypes();
    RegisterCompositionTypes();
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
    RegisterUiFrameworkTypes();
    RegisterLevelUiTypes();
    RegisterContentTypes();
    RegisterPlatformTypes();
    RegisterMenuTypes();
}

engine::AssembledEngine AssembleGame(engine::Engine& engine, const engine::EngineOptions& options) {
    RegisterGameTypes();
    return engine::AssembleEngine(engine, options);
}

int RunApplication(const CommandLine& line, std::ostream& errors, std::ostream& trace) {
    try {
        // First, so that every run's log says which copy of the assets it read.
        AssetsFolder found = FindAssetsFolder();
        engine::Log::Info("Assets: {} ({})", found.path, found.origin);
        const std::string& assets = found.path;
        if (!line.screenshot.empty()) {
            CheckScreenshotFile(line.screenshot);
        }
        if (!line.record.empty()) {
            try {
                engine::InputRecorder::CheckPath(line.record);
            } catch (const engine::GameError& error) {
                throw engine::GameError(std::string("--record ") + error.what());
            }
        }
        const std::string scene = line.scene.empty() ? kDefaultScene : line.scene;
        engine::Engine engine;
        // The time of day every service reads; it runs on with the frames from here.
        if (line.now) {
            engine::GameClock::Current().SetNow(*line.now);
        }
        engine::Log::Info("Game clock: {}", engine::GameClock::Current().Now().ToIsoString());
        // Seeded on every run, so that a second run in one process repeats the first.
        const uint32_t seed = line.seed.value_or(engine::Random::kDefaultSeed);
        engine::Random::InitState(seed);
        // A replay or a recording starts from a player with no saves (a checkpoint kept from an earlier run
        // would move the start), unless a data folder is named.
        std::optional<FreshDataFolder> fresh;
        if (!line.dataDir.empty()) {
            engine::DataFolder::SetOverride(line.dataDir);
        } else if (!line.expect.empty() || !line.record.empty()) {
            fresh.emplace();
            engine::DataFolder::SetOverride(fresh->path());
            engine::Log::Info("Data folder: {} (empty, for this run only)", fresh->path());
        }
        engine::LoadLayersFile(assets + "/layers.json");
        engine::Localization::Current().LoadTerms(assets + "/localization/terms.csv");
        if (!line.language.empty()) {
            UseLanguage(line.language);
        }

        // Headless runs draw nothing unless a screenshot is wanted; then they draw offscreen.
        bool offscreen = line.headless || !line.screenshot.empty();
        engine::EngineOptions options;
        options.draws = !line.headless || !line.screenshot.empty();
        options.window.offscreen = offscreen;
        if (offscreen) {
            options.window.size = line.size.value_or(kOffscreenSize);
        }
        options.inputScript = line.input;
        options.recordInput = line.record;
        if (!line.record.empty()) {
            options.recordHeader = RecordingHeader(line, scene, seed);
        }
        options.audioDevice = !offscreen;
        options.catalogue = found.catalogue();
        options.moreCatalogues = {found.levelCatalogue()};
        if (!line.trace.empty()) {
            // Traces go to stdout, one JSON line per step; the log stays on stderr.
            options.afterPhysics = [&](engine::Engine& traced) {
                traced.AddSystem(std::make_unique<MovementTrace>(line.trace, trace));
            };
        }
        engine::AssembledEngine assembled = AssembleGame(engine, options);
        engine::Window* window = assembled.window;
        engine::RenderSystem* render = assembled.render;
        engine::ContentSystem& content = *assembled.content;
        InstallTextDefaults(content, render);
        // A level being made may not be in the catalogue yet: a .json path opens the file itself.
        if (scene.ends_with(".json")) {
            engine::LoadSceneFile(engine.scenes(), scene, std::filesystem::path(scene).stem().string(), &content).Run();
        } else {
            content.LoadScene(scene);
        }
        if (!line.trace.empty()) {
            CheckTraceTarget(line.trace, scene);
        }
        std::optional<RunOutcome> outcome;
        if (!line.expect.empty()) {
            outcome.emplace(RunOutcome::Parse(line.expect));
            outcome->Watch(scene);
        }

        if (!offscreen) {
            if (line.frames >= 0) {
                engine.AddSystem(std::make_unique<FrameLimit>(line.frames));
            }
            // A recording is made on the headless clock, so that its replay repeats every step.
            engine::RunWindowLoop(engine, *window, !line.record.empty());
            if (assembled.recorder != nullptr) {
                assembled.recorder->Finish();
            }
            return outcome ? outcome->Report(trace, errors, engine::Time::frameCount()) : 0;
        }
        int64_t frames = line.frames >= 0 ? line.frames : kDefaultHeadlessFrames;
        for (int64_t i = 0; i < frames && !engine.quitRequested(); ++i) {
            engine.RunFrame(engine::Time::kFixedDeltaTime);
        }
        if (assembled.recorder != nullptr) {
            assembled.recorder->Finish();
        }
        if (!line.screenshot.empty()) {
            render->SaveScreenshot(line.screenshot);
        }
        return outcome ? outcome->Report(trace, errors, engine::Time::frameCount()) : 0;
    } catch (const std::exception& error) {
        errors << "clamber: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace clamber
