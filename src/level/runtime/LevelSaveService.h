#pragma once

#include <memory>

#include "level/runtime/ILevelSaveService.h"
#include "meta/BinarySerializer.h"

namespace clamber {

// The level records as save files, under the level's save name as the key.
class LevelSaveService final : public ILevelSaveService {
public:
    void Construct(std::shared_ptr<BinarySerializer> serializer) { _serializer = std::move(serializer); }

    void Save(std::string_view tag, const LevelSaveData& data) override { _serializer->Save(data, tag); }
    LevelSaveData Load(std::string_view tag) override { return _serializer->Load<LevelSaveData>(tag); }
    bool HasSaved(std::string_view tag) override { return _serializer->HasSaved(tag); }
    void Delete(std::string_view tag) override { _serializer->DeleteDataFile(tag); }

private:
    std::shared_ptr<BinarySerializer> _serializer;
};

}  // namespace clamber
