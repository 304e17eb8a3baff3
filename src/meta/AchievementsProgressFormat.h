#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "meta/AchievementData.h"
#include "meta/AchievementsProgressData.h"

namespace engine {
class CompactReader;
class CompactWriter;
}  // namespace engine

// The two achievement records in the compact, version-tolerant layout (engine/serialization/CompactWriter.h):
//   AchievementData:          2 members, Id (string) and Progress (int32)
//   AchievementsProgressData: 1 member, Achievements: an int32 count (-1 for no list), then each AchievementData
// A reader keeps defaults for members of length 0 and skips members it does not know; malformed input throws
// engine::DecodeError.
namespace clamber {

// The save file of achievement progress (AchievementsService), the one save kept in this layout.
inline constexpr std::string_view kAchievementsProgressKey = "AchievementsProgress";

void WriteAchievementData(const AchievementData& data, engine::CompactWriter& out);
// "No object" reads as the default value.
AchievementData ReadAchievementData(engine::CompactReader& in);

// `data` null: no object.
void WriteAchievementsProgressData(const AchievementsProgressData* data, engine::CompactWriter& out);
std::optional<AchievementsProgressData> ReadAchievementsProgressData(engine::CompactReader& in);

// A whole buffer holding one record; bytes after it are an error.
std::string EncodeAchievementData(const AchievementData& data);
AchievementData DecodeAchievementData(std::span<const uint8_t> bytes);
std::string EncodeAchievementsProgressData(const AchievementsProgressData* data);
std::optional<AchievementsProgressData> DecodeAchievementsProgressData(std::span<const uint8_t> bytes);

}  // namespace clamber
