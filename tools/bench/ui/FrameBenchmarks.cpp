// One frame of a menu screen at 1920×1080 in the software renderer, as headless screenshots and a game without
// a GPU draw it: each screen loaded as its standalone scene is (the screen shown over the menu's room, with
// stand-in services), run until its show has played out, then timed frame by frame. The screens are the
// busiest ones: the shop with the character preview, the roadmap of nine cards, the start screen, the win screen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/composition/Application.h"
#include "engine/assembly/EngineAssembly.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/SceneLoader.h"
#include "engine/localization/Localization.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Font.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Long enough for every screen's show and the loading screen's fade to end, and for art that stays still to be
// drawn from its exact-size textures and pictures.
constexpr int kSettleFrames = 180;

std::string SourcePath(const std::string& path) {
    return std::string(CLAMBER_SOURCE_DIR) + "/" + path;
}

// A screen scene loaded standalone into an offscreen 1920×1080 engine, in an empty data folder.
class ScreenRun {
public:
    explicit ScreenRun(const std::string& scene) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
        _data = (std::filesystem::temp_directory_path() / "clamber_bench_ui_frame").string();
        std::filesystem::remove_all(_data);
        std::filesystem::create_directories(_data);
        engine::DataFolder::SetOverride(_data);
        engine::Random::InitState(engine::Random::kDefaultSeed);
        engine::LoadLayersFile(SourcePath("assets/layers.json"));
        engine::Localization::Current().LoadTerms(SourcePath("assets/localization/terms.csv"));
        engine::EngineOptions options;
        options.draws = true;
        options.window.offscreen = true;
        options.window.size = {1920, 1080};
        options.catalogue = SourcePath("assets/catalogue.json");
        options.moreCatalogues = {SourcePath("assets/levels/catalogue.json")};
        engine::AssembledEngine assembled = clamber::AssembleGame(_engine, options);
        _render = assembled.render;
        // The game's text defaults, as the executable installs them.
        auto font = assembled.content->Load<engine::Font>("fonts/inter").shared();
        engine::Text::SetDefaultFont(font);
        _render->device().SetDefaultFont(font);
        _render->device().SetDefaultIcons({assembled.content->Load<engine::Image>("art/icons/coin").shared(),
                                           assembled.content->Load<engine::Image>("art/icons/star").shared()});
        assembled.content->LoadScene(scene);
        _engine.RunFrames(kSettleFrames, kFrame);
    }
    ~ScreenRun() {
        engine::DataFolder::SetOverride("");
        std::filesystem::remove_all(_data);
    }

    void Frame() { _engine.RunFrame(kFrame); }
    const engine::DeviceStats& stats() { return _render->device().stats(); }

private:
    engine::Engine _engine;
    engine::RenderSystem* _render = nullptr;
    std::string _data;
};

void ScreenFrame(benchmark::State& state, const std::string& scene) {
    ScreenRun run(scene);
    const engine::DeviceStats before = run.stats();
    for (auto _ : state) {
        run.Frame();
    }
    const engine::DeviceStats& after = run.stats();
    const double frames = static_cast<double>(state.iterations());
    state.counters["draw_calls_per_frame"] = static_cast<double>(after.drawCalls - before.drawCalls) / frames;
    state.counters["rasterisations_per_frame"] =
        static_cast<double>(after.svgRasterisations - before.svgRasterisations + after.textRasterisations -
                            before.textRasterisations + after.bakes - before.bakes) /
        frames;
}

}  // namespace

int main(int argc, char** argv) {
    for (const char* screen : {"shop_screen", "roadmap_screen", "start_screen", "win_screen"}) {
        const std::string scene = std::string("scenes/ui/") + screen;
        benchmark::RegisterBenchmark(("ScreenFrame/" + std::string(screen)).c_str(), [scene](benchmark::State& state) {
            ScreenFrame(state, scene);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
