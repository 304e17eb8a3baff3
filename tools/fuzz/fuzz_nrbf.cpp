// The [MS-NRBF] reader: any input either fails with DecodeError or reads (repaired, perhaps) to a record that our
// writer writes and our reader reads back, without repairs, to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/serialization/DecodeError.h"
#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfGraph.h"
#include "meta/BinarySerializer.h"
#include "meta/SaveFileTable.h"

namespace {

using namespace clamber;

// Every kind of field the codec maps, so that inputs can reach all of it.
struct EveryKind {
    int32_t Number = 0;
    bool Flag = false;
    float Ratio = 0;
    engine::DateTime When;
    // Title can hold no string at all, which is distinct from an empty one; Code always holds a
    // string. Notes and Names make the same distinction for list elements.
    std::optional<std::string> Title;
    std::string Code;
    StarsCount Stars = StarsCount::Zero;
    CoinSaveEntry Coin;
    PaymentServiceEntry Entry;
    glm::vec2 V2{};
    glm::vec3 V3{};
    glm::vec4 V4{};
    engine::Color Tint{};
    // The constructor takes w first, so this is the identity rotation.
    glm::quat Turn{1, 0, 0, 0};
    std::vector<int32_t> Numbers;
    std::vector<float> Ratios;
    std::vector<engine::DateTime> Dates;
    std::vector<std::string> Names;
    std::vector<std::optional<std::string>> Notes;
    std::vector<StarsCount> AllStars;
    std::vector<CoinSaveEntry> Coins;
    std::vector<PaymentServiceEntry> Entries;
    std::vector<glm::vec2> Path;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"EveryKind"};
    // Pairs each name in the record with the member that holds it. The entries have different
    // member-pointer types, hence a tuple rather than an array. A member added above needs an
    // entry here too, or inputs can't reach it through this list.
    static constexpr auto NrbfFields() {
        return std::tuple{
            engine::NrbfField{"Number", &EveryKind::Number},   engine::NrbfField{"Flag", &EveryKind::Flag},
            engine::NrbfField{"Ratio", &EveryKind::Ratio},     engine::NrbfField{"When", &EveryKind::When},
            engine::NrbfField{"Title", &EveryKind::Title},     engine::NrbfField{"Code", &EveryKind::Code},
            engine::NrbfField{"Stars", &EveryKind::Stars},     engine::NrbfField{"Coin", &EveryKind::Coin},
            engine::NrbfField{"Entry", &EveryKind::Entry},     engine::NrbfField{"V2", &EveryKind::V2},
            engine::NrbfField{"V3", &EveryKind::V3},           engine::NrbfField{"V4", &EveryKind::V4},
            engine::NrbfField{"Tint", &EveryKind::Tint},       engine::NrbfField{"Turn", &EveryKind::Turn},
            engine::NrbfField{"Numbers", &EveryKind::Numbers}, engine::NrbfField{"Ratios", &EveryKind::Ratios},
            engine::NrbfField{"Dates", &EveryKind::Dates},     engine::NrbfField{"Names", &EveryKind::Names},
            engine::NrbfField{"Notes", &EveryKind::Notes},     engine::NrbfField{"AllStars", &EveryKind::AllStars},
            engine::NrbfField{"Coins", &EveryKind::Coins},     engine::NrbfField{"Entries", &EveryKind::Entries},
            engine::NrbfField{"Path", &EveryKind::Path}};
    }
};

// Maps the parsed graph onto T, writes the record, reads that back and writes it again; the two
// encodings must match. The graph is taken by const reference because the same one is tried
// against every record type.
template <class T>
void Check(const engine::nrbf::Graph& graph, size_t size) {
    const auto& surrogates = BinarySerializer::GetSurrogateSelector();
    const engine::NrbfWriteOptions options{BinarySerializer::kRecordLibrary, &surrogates};
    // The braces value-initialise the record, so plain members of T don't start out indeterminate.
    T record{};
    // Repairs are allowed on this first mapping, so the list is collected but not examined; only
    // the one from the second read must be empty.
    engine::NrbfRepairs repairs;
    try {
        engine::nrbf::MapNrbf(graph, size, engine::nrbf::DescriptorOf<T>(), &record, &surrogates, &repairs);
    } catch (const engine::DecodeError&) {
        // A graph that doesn't fit T is an ordinary outcome and ends only this type's check.
        return;
    }
    std::string once = engine::NrbfEncode(record, options);
    engine::NrbfRepairs again;
    // Outside the try on purpose: a DecodeError here means the reader refused the writer's own
    // output, and it escapes as a crash for the fuzzer to report. Moving it inside would hide such
    // failures.
    T reread = engine::NrbfDecode<T>(engine::AsBytes(once), &surrogates, &again);
    // What our writer writes never needs repairing.
    if (engine::NrbfEncode(reread, options) != once || !again.empty()) {
        std::abort();
    }
}

}  // namespace

// Parses the input once, then checks the graph against each record type in turn. Bytes that don't
// parse are a normal result and return 0; a failure shows as an abort or an escaping exception.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<engine::nrbf::Graph> graph;
    try {
        graph = engine::nrbf::ParseNrbf({data, size});
    } catch (const engine::DecodeError&) {
        return 0;
    }
    // Each call handles its own mapping errors, so a graph rejected as one type still goes on to
    // the rest. A new save record needs its own line here to be fuzzed as a root.
    Check<EveryKind>(*graph, size);
    Check<PaymentServiceData>(*graph, size);
    Check<ContentUnlockManagerData>(*graph, size);
    Check<PlayerSkinServiceData>(*graph, size);
    Check<LevelsStatusDataData>(*graph, size);
    Check<WalkthroughServiceData>(*graph, size);
    Check<MoneyLevelProgressServiceData>(*graph, size);
    Check<WinterLevelNotifyServiceSaveData>(*graph, size);
    Check<LevelMetaData>(*graph, size);
    Check<LevelSaveData>(*graph, size);
    Check<DailyRewardServiceSaveData>(*graph, size);
    Check<TutorialCompletionServiceData>(*graph, size);
    Check<YoungModeServiceData>(*graph, size);
    return 0;
}
