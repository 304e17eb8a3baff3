#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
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
// leaves either the old record or the new one (see SaveFileIo). Nothing in the folder is read or written through a
// symbolic link.
//
// No file is lost to a failed read:
// - one that cannot be decoded is logged, kept aside as "<key>.corrupt.<n>" and loaded as the default record;
// - one that is there but can't be read (a permission or I/O error, a folder, a link) is logged, left alone and
//   loaded as the default record; the first save of that key after it keeps it aside as "<key>.unreadable.<n>"
//   before writing, so the player's next real change is recorded without destroying what could not be read.
// Each key keeps its kMaxKeptAside latest copies of each kind; an older one is removed, with a warning. Repairs the
// reader made (see Nrbf.h) are logged as warnings. File system failures of a save throw GameError, and then the
// old file is as it was.
class BinarySerializer {
public:
    enum class ELoadResult { Loaded, Missing, Damaged, Unreadable };
    template <class T>
    struct LoadedRecord {
        T record;
        ELoadResult result;
    };

    static constexpr std::string_view kFolderName = "GameData";
    // The library names written into streams: the game's records and the engine's value types.
    static constexpr std::string_view kRecordLibrary = "Clamber, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view kEngineLibrary =
        "ClamberEngine, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    // The largest record is a few kilobytes; a bigger file is damaged, and reading it would only waste memory.
    static constexpr uintmax_t kMaxFileSize = uintmax_t{1} << 20;
    static constexpr std::string_view kDamagedSuffix = ".corrupt";
    static constexpr std::string_view kUnreadableSuffix = ".unreadable";
    // Copies kept aside per key and kind: enough to look back over several bad runs, too few to fill a phone.
    static constexpr size_t kMaxKeptAside = 5;

    // `dataFolder`: the per-user writable folder of the platform.
    explicit BinarySerializer(std::filesystem::path dataFolder);

    template <class T>
    void Save(const T& data, std::string_view key) const;
    // The record under `key`, or a default T when there is no file or it is damaged or unreadable.
    template <class T>
    T Load(std::string_view key) const {
        return TryLoad<T>(key).record;
    }
    // The same, saying which of those it was.
    template <class T>
    LoadedRecord<T> TryLoad(std::string_view key) const;
    // A record kept in a layout of its own rather than as a stream: `bytes` are written as they are, like Save.
    void SaveBytes(std::string_view key, const std::string& bytes) const { WriteFile(key, bytes); }
    // Loads such a record as TryLoad does a stream: `decode(std::span<const uint8_t>)` gives the record, throwing
    // engine::DecodeError for damaged bytes; a missing, damaged or unreadable file gives a default T.
    template <class T, class Decode>
    LoadedRecord<T> TryLoadWith(std::string_view key, Decode&& decode) const;
    // Whether anything is stored under `key`, readable or not.
    bool HasSaved(std::string_view key) const;
    // Does nothing when there is no file; a file this run could not read is kept aside instead.
    void DeleteDataFile(std::string_view key) const;

    // What a file of the folder is, by its name.
    enum class EFileName {
        Key,
        Temporary,       // "<key>.tmp"
        KeptDamaged,     // "<key>.corrupt.<n>", or "<key>.corrupt" as older versions kept it
        KeptUnreadable,  // "<key>.unreadable.<n>"
        // Never a key: empty, holding a path separator, or hidden (starting with "."), as the system's own are.
        Other,
    };
    static EFileName ClassifyFileName(std::string_view fileName);

    // Keys are file names used unchanged; one that is not EFileName::Key throws GameError.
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
    // Loaded with the file's bytes, Missing, Damaged (too large, kept aside) or Unreadable (logged).
    ELoadResult ReadFile(std::string_view key, std::string& bytes) const;
    void LogRepairs(std::string_view key, const engine::NrbfRepairs& repairs) const;
    void KeepAsideDamaged(std::string_view key, const std::string& reason) const;
    // Moves the key's file to "<key><suffix>.<n>" and trims the older copies; gives the new name, or nothing when
    // there is no file. Throws GameError when it can't.
    std::string KeepAside(std::string_view key, std::string_view suffix) const;
    // Keeps aside what an earlier load left alone, before anything replaces or removes it.
    void KeepAsidePending(std::string_view key) const;
    void ForgetPending(std::string_view key) const;

    std::filesystem::path _directory;
    // Keys whose file this run left alone, with the suffix to keep it aside under before it is replaced.
    mutable std::map<std::string, std::string_view, std::less<>> _pendingKeepAside;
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
BinarySerializer::LoadedRecord<T> BinarySerializer::TryLoad(std::string_view key) const {
    if (!IsSerializable<T>()) {
        return {T{}, ELoadResult::Missing};
    }
    if constexpr (engine::NrbfRecord<T>) {
        std::string bytes;
        ELoadResult result = ReadFile(key, bytes);
        if (result == ELoadResult::Loaded) {
            try {
                engine::NrbfRepairs repairs;
                T record = engine::NrbfDecode<T>(engine::AsBytes(bytes), &GetSurrogateSelector(), &repairs);
                LogRepairs(key, repairs);
                return {std::move(record), ELoadResult::Loaded};
            } catch (const engine::DecodeError& error) {
                KeepAsideDamaged(key, error.what());
                result = ELoadResult::Damaged;
            }
        }
        return {T{}, result};
    }
    return {T{}, ELoadResult::Missing};
}

template <class T, class Decode>
BinarySerializer::LoadedRecord<T> BinarySerializer::TryLoadWith(std::string_view key, Decode&& decode) const {
    std::string bytes;
    ELoadResult result = ReadFile(key, bytes);
    if (result == ELoadResult::Loaded) {
        try {
            return {decode(engine::AsBytes(bytes)), ELoadResult::Loaded};
        } catch (const engine::DecodeError& error) {
            KeepAsideDamaged(key, error.what());
            result = ELoadResult::Damaged;
        }
    }
    return {T{}, result};
}

}  // namespace clamber
