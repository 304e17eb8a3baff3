/*
 * Stores the segment and money reached in a level through the serializer, in a file named after
 * the roadmap and level. The operations that touch files go through Serializer(), which throws
 * until Construct has supplied one. Deleting a level's metadata also clears its segment saves,
 * which follow a separate naming pattern.
 */
#include "meta/LevelMetaDataService.h"

#include <utility>

#include "engine/core/GameError.h"

namespace clamber {

void LevelMetaDataService::Construct(std::shared_ptr<BinarySerializer> serializer) {
    if (!serializer) {
        throw engine::GameError("LevelMetaDataService needs a serializer");
    }
    _serializer = std::move(serializer);
}

BinarySerializer& LevelMetaDataService::Serializer() const {
    if (!_serializer) {
        throw engine::GameError("LevelMetaDataService is not constructed");
    }
    return *_serializer;
}

void LevelMetaDataService::SaveMetaData(const std::string& roadmap, int32_t level, int32_t segment, int32_t money) {
    // The values are matched by position, and both are int32_t, so reordering the fields of
    // LevelMetaData would swap them silently.
    Serializer().Save(LevelMetaData{segment, money}, GenerateFilePath(roadmap, level));
}

bool LevelMetaDataService::HasMetaData(const std::string& roadmap, int32_t level) {
    return Serializer().HasSaved(GenerateFilePath(roadmap, level));
}

LevelMetaData LevelMetaDataService::LoadMetaData(const std::string& roadmap, int32_t level) {
    return Serializer().Load<LevelMetaData>(GenerateFilePath(roadmap, level));
}

void LevelMetaDataService::DeleteMetaData(const std::string& roadmap, int32_t level) {
    Serializer().DeleteDataFile(GenerateFilePath(roadmap, level));
    CleanLevelSaves(roadmap, level);
}

std::string LevelMetaDataService::GenerateFilePath(const std::string& roadmap, int32_t level) {
    // "Snow" and 3 give "Meta_Snow_3". Changing the pattern would leave files already stored out
    // of reach.
    return "Meta_" + roadmap + "_" + std::to_string(level);
}

void LevelMetaDataService::CleanLevelSaves(const std::string& roadmap, int32_t level) {
    for (int32_t segment = 1; segment <= kCleanedSegments; ++segment) {
        // Segments count from 1 and the names have no "Meta_" prefix: level 3 of "Snow" starts
        // with "Snow_3_1".
        Serializer().DeleteDataFile(roadmap + "_" + std::to_string(level) + "_" + std::to_string(segment));
    }
}

}  // namespace clamber
