// The engine core's costs: a frame over many live components, and loading a large scene file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/TypeRegistry.h"

namespace {

class Empty : public engine::Component {};

class Spinner : public engine::Component {
public:
    float speed = 1;
    void Bind(engine::FieldBinder&) override {}
};

// One whole frame (one fixed step included) over 10,000 live components whose hooks are all empty.
void FrameOverTenThousandComponents(benchmark::State& state) {
    engine::Engine engine;
    engine::Scene& scene = engine.scenes().CreateScene("bench");
    scene.Run();
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = scene.CreateObject("object");
        for (int c = 0; c < 10; ++c) {
            object.AddComponent<Empty>();
        }
    }
    engine.RunFrame(1.0f / 60.0f);
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60.0f);
    }
}
BENCHMARK(FrameOverTenThousandComponents)->Unit(benchmark::kMicrosecond);

// A scene file of 2,000 objects (200 parents of 9 children), each with a transform and a component.
void LoadSceneOfTwoThousandObjects(benchmark::State& state) {
    engine::Engine engine;
    engine::TypeRegistry::Current().RegisterComponent<Spinner>("Spinner");
    std::string path = (std::filesystem::temp_directory_path() / "clamber-bench-scene.json").string();
    {
        std::ofstream file(path);
        file << "{\"objects\": [";
        for (int p = 0; p < 200; ++p) {
            file << (p ? "," : "") << "{\"id\": \"p" << p << "\", \"transform\": {\"position\": [" << p
                 << ", 0]}, \"components\": [{\"type\": \"Spinner\"}], \"children\": [";
            for (int c = 0; c < 9; ++c) {
                file << (c ? "," : "") << "{\"id\": \"c" << c << "\", \"transform\": {\"position\": [0, " << c
                     << "], \"rotation\": 15}, \"components\": [{\"type\": \"Spinner\"}]}";
            }
            file << "]}";
        }
        file << "]}";
    }
    for (auto _ : state) {
        engine::Scene& scene = engine::LoadSceneFile(engine.scenes(), path, "bench");
        scene.Run();
        state.PauseTiming();
        engine.scenes().UnloadScene(scene);
        state.ResumeTiming();
    }
    std::filesystem::remove(path);
}
BENCHMARK(LoadSceneOfTwoThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
