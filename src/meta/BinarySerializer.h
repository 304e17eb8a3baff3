#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TypeName.h"
#include "engine/serialization/DecodeError.h"
#include "engine/serialization/Nrbf.h"
#include "engine/serialization/SurrogateSelector.h"

namespace clamber {

// Everything the game keeps between runs: one record per key, one file per key under "<data folder>/GameData",
// each an [MS-NRBF] stream rewritten whole on every save.
//
// A save goes to "<key>.tmp" in the same folder, is flushed to disk and then renamed over the old file, so a crash
// leaves either the old record or the new one. A file that exists but cannot be decoded is logged, kept aside as
// "<key>.corrupt" (replacing an older one) and loaded as the default record. File system failures throw GameError.
class BinarySerializer {
public:
    static constexpr std::string_view kFolderName = "GameData";
    // The library names written into streams: the game's records and the engine's value types.
    static constexpr std::string_view kRecordLibrary = "Clamber, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kEngineLibrary =
        "ClamberEngine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The largest record is a few kilobytes; a bigger file is damaged, and reading it would only waste memory.
    static constexpr uintmax_t kMaxFileSize = uintmax_t{1} << 20;

    // `dataFolder`: the per-user writable folder of the platform.
    explicit BinarySerializer(std::filesystem::path dataFolder);

    template <class T>
    void Save(const T& data, std::string_view key) const;
    // The record under `key`, or a default T when there is no file or it is damaged.
    template <class T>
    T Load(std::string_view key) const;
    bool HasSaved(std::string_view key) const;
    // Does nothing when there is no file.
    void DeleteDataFile(std::string_view key) const;

    // Keys are file names used unchanged; one that could name anything outside the folder (empty, ".", "..", a
    // path separator) or collide with a kept-aside file (ending in ".tmp" or ".corrupt") throws GameError.
    std::filesystem::path GetFilePath(std::string_view key) const;
    const std::filesystem::path& GetDirectoryPath() const { return _directory; }

    // Whether T is a save record; logs an error naming it when not.
    template <class T>
    static bool IsSerializable();
    // The surrogates of the engine's value types (2-, 3- and 4-component vectors, colours, quaternions).
    static const engine::SurrogateSelector& GetSurrogateSelector();

private:
    static engine::NrbfWriteOptions WriteOptions();
    static void LogNotSerializable(const std::string& typeName);
    void WriteFile(std::string_view key, const std::string& bytes) const;
    // nullopt: no file, or one too large to be a save (kept aside).
    std::optional<std::string> ReadFile(std::string_view key) const;
    void KeepAsideDamaged(std::string_view key, const std::string& reason) const;

    std::filesystem::path _directory;
};

template <class T>
bool BinarySerializer::IsSerializable() {
    if constexpr (engine::NrbfRecord<T>) {
        return true;
    } else {
        LogNotSerializable(engine::TypeName<T>());
        return false;
    }
}

template <class T>
void BinarySerializer::Save(const T& data, std::string_view key) const {
    if (!IsSerializable<T>()) {
        return;
    }
    if constexpr (engine::NrbfRecord<T>) {
        WriteFile(key, engine::NrbfEncode(data, WriteOptions()));
    }
}

template <class T>
T BinarySerializer::Load(std::string_view key) const {
    if (!IsSerializable<T>()) {
        return T{};
    }
    if constexpr (engine::NrbfRecord<T>) {
        std::optional<std::string> bytes = ReadFile(key);
        if (bytes) {
            try {
                return engine::NrbfDecode<T>(engine::AsBytes(*bytes), &GetSurrogateSelector());
            } catch (const engine::DecodeError& error) {
                KeepAsideDamaged(key, error.what());
            }
        }
    }
    return T{};
}

}  // namespace clamber
