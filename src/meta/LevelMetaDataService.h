#pragma once

#include <memory>

#include "meta/BinarySerializer.h"
#include "meta/ILevelMetaDataService.h"

namespace clamber {

// Keeps LevelMetaData under "Meta_<roadmap>_<level>"; holds nothing in memory.
class LevelMetaDataService final : public ILevelMetaDataService {
public:
    // The segment saves cleaned with a level's metadata: "<roadmap>_<level>_1" to "_9".
    static constexpr int32_t kCleanedSegments = 9;

    void Construct(std::shared_ptr<BinarySerializer> serializer);

    void SaveMetaData(const std::string& roadmap, int32_t level, int32_t segment, int32_t money) override;
    bool HasMetaData(const std::string& roadmap, int32_t level) override;
    LevelMetaData LoadMetaData(const std::string& roadmap, int32_t level) override;
    void DeleteMetaData(const std::string& roadmap, int32_t level) override;
    std::string GenerateFilePath(const std::string& roadmap, int32_t level) override;

private:
    void CleanLevelSaves(const std::string& roadmap, int32_t level);
    BinarySerializer& Serializer() const;

    std::shared_ptr<BinarySerializer> _serializer;
};

}  // namespace clamber
