/*
 * Converts achievement progress to and from a compact binary form in which an object's header
 * lists the length of each member. Writers encode each member into its own string first, because
 * the lengths must be known before the header goes out. Readers take the lengths, then read known
 * members by position and skip further ones. The Encode and Decode functions wrap this for a whole
 * buffer, while the Write and Read functions work on an open stream and can be nested.
 */
#include "meta/AchievementsProgressFormat.h"

#include <limits>

#include "engine/core/GameError.h"
#include "engine/serialization/CompactReader.h"
#include "engine/serialization/CompactWriter.h"

namespace clamber {

void WriteAchievementData(const AchievementData& data, engine::CompactWriter& out) {
    std::string id;
    engine::CompactWriter(id).WriteString(data.Id);
    std::string progress;
    engine::CompactWriter(progress).WriteInt32(data.Progress);
    // The order is the format: the reader takes Id from position 0 and Progress from position 1.
    out.WriteObject({id, progress});
}

AchievementData ReadAchievementData(engine::CompactReader& in) {
    AchievementData data;
    std::optional<std::vector<int32_t>> lengths = in.ReadObjectHeader();
    if (!lengths) {
        // An absent object reads as a default one, with no Id and progress 0, since the result has
        // no way to say null.
        return data;
    }
    for (size_t i = 0; i < lengths->size(); ++i) {
        int32_t length = (*lengths)[i];
        // Lengths {5, 4, 3} give an Id of 5 bytes, a Progress of 4 and 3 bytes skipped. Skipping
        // keeps the stream in place for whatever follows the object.
        if (i >= 2) {
            in.Skip(length);
            continue;
        }
        // A member of length 0 holds no bytes to read and keeps its default, as does one the
        // header doesn't list.
        if (length == 0) {
            continue;
        }
        if (i == 0) {
            engine::CompactReader member = in.Member(length, "AchievementData.Id");
            data.Id = member.ReadString("AchievementData.Id");
            // The value must fill exactly the length the header gave it.
            member.ExpectEnd("AchievementData.Id");
        } else {
            engine::CompactReader member = in.Member(length, "AchievementData.Progress");
            data.Progress = member.ReadInt32("AchievementData.Progress");
            member.ExpectEnd("AchievementData.Progress");
        }
    }
    return data;
}

// A null pointer is written as no object, which the reader returns as nullopt; that differs from
// an object whose list is absent or empty.
void WriteAchievementsProgressData(const AchievementsProgressData* data, engine::CompactWriter& out) {
    if (data == nullptr) {
        out.WriteNoObject();
        return;
    }
    std::string achievements;
    engine::CompactWriter member(achievements);
    if (!data->Achievements) {
        // A count of -1 marks an absent list, while an empty one is written as 0, so both survive
        // a round trip.
        member.WriteInt32(-1);
    } else {
        // The count is stored as an int32, so a larger size is refused before the cast could
        // change it.
        if (data->Achievements->size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
            throw engine::GameError("Too many achievements to write");
        }
        member.WriteInt32(static_cast<int32_t>(data->Achievements->size()));
        for (const AchievementData& achievement : *data->Achievements) {
            WriteAchievementData(achievement, member);
        }
    }
    out.WriteObject({achievements});
}

std::optional<AchievementsProgressData> ReadAchievementsProgressData(engine::CompactReader& in) {
    std::optional<std::vector<int32_t>> lengths = in.ReadObjectHeader();
    if (!lengths) {
        return std::nullopt;
    }
    AchievementsProgressData data;
    for (size_t i = 0; i < lengths->size(); ++i) {
        int32_t length = (*lengths)[i];
        if (i >= 1) {
            in.Skip(length);
            continue;
        }
        // With length 0 the list stays as the struct creates it, empty but present.
        if (length == 0) {
            continue;
        }
        engine::CompactReader member = in.Member(length, "AchievementsProgressData.Achievements");
        // Every element takes at least its header byte.
        int32_t count = member.ReadCount("achievement count", 1);
        if (count < 0) {
            data.Achievements.reset();
        } else {
            // Starts from a fresh list, then reads the elements one after another from the
            // member's own reader.
            data.Achievements.emplace();
            data.Achievements->reserve(static_cast<size_t>(count));
            for (int32_t e = 0; e < count; ++e) {
                data.Achievements->push_back(ReadAchievementData(member));
            }
        }
        member.ExpectEnd("AchievementsProgressData.Achievements");
    }
    return data;
}

std::string EncodeAchievementData(const AchievementData& data) {
    std::string out;
    engine::CompactWriter writer(out);
    WriteAchievementData(data, writer);
    return out;
}

AchievementData DecodeAchievementData(std::span<const uint8_t> bytes) {
    engine::CompactReader reader(bytes);
    AchievementData data = ReadAchievementData(reader);
    // The object must take up the whole buffer, so bytes left after it are an error here, unlike
    // in the nested read.
    reader.ExpectEnd("AchievementData");
    return data;
}

std::string EncodeAchievementsProgressData(const AchievementsProgressData* data) {
    std::string out;
    engine::CompactWriter writer(out);
    WriteAchievementsProgressData(data, writer);
    return out;
}

// Returns nullopt for a buffer that holds no object; the end check applies in that case too.
std::optional<AchievementsProgressData> DecodeAchievementsProgressData(std::span<const uint8_t> bytes) {
    engine::CompactReader reader(bytes);
    std::optional<AchievementsProgressData> data = ReadAchievementsProgressData(reader);
    reader.ExpectEnd("AchievementsProgressData");
    return data;
}

}  // namespace clamber
