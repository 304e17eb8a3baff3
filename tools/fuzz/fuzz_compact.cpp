// The compact reader of the achievement records: any input either fails with DecodeError or reads to a record
// that writes and reads back unchanged.
#include <cstdint>
#include <cstdlib>

#include "engine/serialization/DecodeError.h"
#include "engine/serialization/Nrbf.h"
#include "meta/AchievementsProgressFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace clamber;
    try {
        std::optional<AchievementsProgressData> progress = DecodeAchievementsProgressData({data, size});
        std::string bytes = EncodeAchievementsProgressData(progress ? &*progress : nullptr);
        if (DecodeAchievementsProgressData(engine::AsBytes(bytes)) != progress) {
            std::abort();
        }
    } catch (const engine::DecodeError&) {
    }
    try {
        AchievementData achievement = DecodeAchievementData({data, size});
        if (DecodeAchievementData(engine::AsBytes(EncodeAchievementData(achievement))) != achievement) {
            std::abort();
        }
    } catch (const engine::DecodeError&) {
    }
    return 0;
}
