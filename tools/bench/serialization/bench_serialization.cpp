// The codec on the largest save record (three roadmaps of 30 rated levels) and a whole save and load of it
// through the file system. Target: under 20 microseconds for encoding or decoding alone.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "meta/AchievementsProgressFormat.h"
#include "meta/BinarySerializer.h"
#include "meta/LevelsStatusDataData.h"

namespace {

using namespace clamber;

LevelsStatusDataData LargestRecord() {
    LevelsStatusDataData data;
    for (const char* roadmap : {"Jungle", "Snow", "MoneyLevel"}) {
        LevelsStatusDataRoadmapEntry entry{roadmap, {}};
        for (int level = 0; level < 30; ++level) {
            entry.Data._starsCount.push_back(static_cast<StarsCount>(1 + level % 3));
        }
        data.RoadmapsSaveData.push_back(entry);
    }
    return data;
}

engine::NrbfWriteOptions Options() {
    return {BinarySerializer::kRecordLibrary, &BinarySerializer::GetSurrogateSelector()};
}

void EncodeLargestRecord(benchmark::State& state) {
    LevelsStatusDataData data = LargestRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::NrbfEncode(data, Options()));
    }
}
BENCHMARK(EncodeLargestRecord);

void DecodeLargestRecord(benchmark::State& state) {
    std::string bytes = engine::NrbfEncode(LargestRecord(), Options());
    state.SetBytesProcessed(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::NrbfDecode<LevelsStatusDataData>(engine::AsBytes(bytes),
                                                                          &BinarySerializer::GetSurrogateSelector()));
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(DecodeLargestRecord);

// Save writes a temporary file, flushes it to the disk and renames it; the figure depends on the file system
// under the temporary folder.
void SaveAndLoadLargestRecord(benchmark::State& state) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("clamber-bench-" + std::to_string(::getpid()));
    BinarySerializer serializer(folder);
    LevelsStatusDataData data = LargestRecord();
    for (auto _ : state) {
        serializer.Save(data, "Roadmaps");
        benchmark::DoNotOptimize(serializer.Load<LevelsStatusDataData>("Roadmaps"));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveAndLoadLargestRecord)->Unit(benchmark::kMicrosecond);

void CompactProgressRoundTrip(benchmark::State& state) {
    AchievementsProgressData data;
    for (int i = 0; i < 30; ++i) {
        data.Achievements->push_back({"achievement_" + std::to_string(i), i});
    }
    for (auto _ : state) {
        std::string bytes = EncodeAchievementsProgressData(&data);
        benchmark::DoNotOptimize(DecodeAchievementsProgressData(engine::AsBytes(bytes)));
    }
}
BENCHMARK(CompactProgressRoundTrip);

}  // namespace
