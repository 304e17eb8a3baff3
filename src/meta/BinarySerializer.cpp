/*
 * Maps save keys to files in one folder and moves a file that could not be loaded out of the way
 * before its name is reused. Loads pass through ReadFile and saves through WriteFile.
 * _pendingKeepAside links the two: a load that has to leave a bad file in place notes the key
 * there, and the next save or delete of that key moves the file first. The const methods change
 * that map, so they are not free of side effects. Copies get rising numbers, which KeepAside uses
 * both to name a new one and to find the oldest.
 */
#include "meta/BinarySerializer.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"
#include "meta/SaveFileIo.h"

namespace clamber {
namespace {

// n of a name "<stem>.<n>", or 0 when the name is not of that form.
uint64_t CopyNumber(std::string_view name, std::string_view stem) {
    // Guarantees at least one character after the dot, so the index here and digits.front() below
    // are valid.
    if (name.size() <= stem.size() + 1 || !name.starts_with(stem) || name[stem.size()] != '.') {
        return 0;
    }
    std::string_view digits = name.substr(stem.size() + 1);
    // Eighteen digits always fit in uint64_t. Refusing a leading zero gives a number a single
    // spelling, so KeepAside can rebuild the exact file name from it, and leaves 0 free to mean
    // "no copy": "K.corrupt.12" gives 12, "K.corrupt.07" gives 0.
    if (digits.size() > 18 || digits.front() == '0' ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return 0;
    }
    uint64_t number = 0;
    for (char digit : digits) {
        number = number * 10 + static_cast<uint64_t>(digit - '0');
    }
    return number;
}

// Whether `name` ends in "<suffix>.<n>".
bool EndsWithCopySuffix(std::string_view name, std::string_view suffix) {
    size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return false;
    }
    // For "K.corrupt.3" the stem is "K.corrupt"; CopyNumber then checks that what follows the last
    // dot is a proper number.
    std::string_view stem = name.substr(0, dot);
    return stem.ends_with(suffix) && CopyNumber(name, stem) != 0;
}

}  // namespace

BinarySerializer::BinarySerializer(std::filesystem::path dataFolder)
    : _directory(std::move(dataFolder) / kFolderName) {}

const engine::SurrogateSelector& BinarySerializer::GetSurrogateSelector() {
    // Built once, on first use, and kept for the rest of the run, so the pointers to it in the
    // write options and in TryLoad stay valid.
    static const engine::SurrogateSelector selector = [] {
        engine::SurrogateSelector built;
        std::string library(kEngineLibrary);
        built.AddSurrogate<glm::vec2>({"Vector2_SS", "Engine.Vector2", library, {"x", "y"}});
        built.AddSurrogate<glm::vec3>({"Vector3_SS", "Engine.Vector3", library, {"x", "y", "z"}});
        built.AddSurrogate<glm::vec4>({"Vector4_SS", "Engine.Vector4", library, {"x", "y", "z", "w"}});
        built.AddSurrogate<engine::Color>({"Color_SS", "Engine.Color", library, {"r", "g", "b", "a"}});
        built.AddSurrogate<glm::quat>({"Quaternion_SS", "Engine.Quaternion", library, {"x", "y", "z", "w"}});
        return built;
    }();
    return selector;
}

engine::NrbfWriteOptions BinarySerializer::WriteOptions() {
    return {kRecordLibrary, &GetSurrogateSelector()};
}

void BinarySerializer::LogNotSerializable(const std::string& typeName) {
    engine::Log::Error(
        "The class <b><color=white>{0}</color></b> is not marked as serializable. Mark "
        "<b><color=white>{0}</color></b> as serializable to save it.",
        typeName);
}

BinarySerializer::EFileName BinarySerializer::ClassifyFileName(std::string_view fileName) {
    // The explicit length 3 brings the NUL character into the set; without it the view would end
    // at the NUL. A NUL in a key would cut the path short in the system calls. The test for a
    // leading dot also rules out "." and "..".
    if (fileName.empty() || fileName.front() == '.' ||
        fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return EFileName::Other;
    }
    if (fileName.ends_with(SaveFileIo::kTemporarySuffix)) {
        return EFileName::Temporary;
    }
    if (fileName.ends_with(kDamagedSuffix) || EndsWithCopySuffix(fileName, kDamagedSuffix)) {
        return EFileName::KeptDamaged;
    }
    // Unlike the damaged suffix, this one is reserved only with a number: "K.unreadable" is still
    // a key.
    if (EndsWithCopySuffix(fileName, kUnreadableSuffix)) {
        return EFileName::KeptUnreadable;
    }
    return EFileName::Key;
}

std::filesystem::path BinarySerializer::GetFilePath(std::string_view key) const {
    // Methods that take a key build its path here, so a key can neither leave the folder nor name
    // a temporary or kept file.
    if (ClassifyFileName(key) != EFileName::Key) {
        throw engine::GameError(fmt::format("Invalid save key \"{}\"", key));
    }
    return _directory / key;
}

bool BinarySerializer::HasSaved(std::string_view key) const {
    std::error_code error;
    // symlink_status does not follow links, so a dangling link counts as saved. A status that
    // can't be determined counts as not saved.
    return std::filesystem::exists(std::filesystem::symlink_status(GetFilePath(key), error));
}

void BinarySerializer::DeleteDataFile(std::string_view key) const {
    if (!HasSaved(key)) {
        return;
    }
    // The rename already frees the key's name, so there is nothing left to unlink.
    if (_pendingKeepAside.contains(key)) {
        KeepAsidePending(key);
        return;
    }
    std::filesystem::path path = GetFilePath(key);
    // ENOENT means the file vanished after the check above, which is the result wanted.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        throw engine::GameError(fmt::format("Can't delete {}: {}", path.string(), std::strerror(errno)));
    }
}

void BinarySerializer::WriteFile(std::string_view key, const std::string& bytes) const {
    std::filesystem::path path = GetFilePath(key);
    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    if (error) {
        throw engine::GameError(fmt::format("Can't create {}: {}", _directory.string(), error.message()));
    }
    // Must come before the replacement, which would destroy the unread file. If it throws, nothing
    // is written and the old file stays.
    KeepAsidePending(key);
    SaveFileIo::ReplaceDurably(path, bytes);
}

BinarySerializer::ELoadResult BinarySerializer::ReadFile(std::string_view key, std::string& bytes) const {
    std::filesystem::path path = GetFilePath(key);
    FileRead read = SaveFileIo::ReadWhole(path, kMaxFileSize, false);
    switch (read.status) {
        case FileRead::EStatus::Read:
            // What is in memory now is the file, so the next save may replace it.
            ForgetPending(key);
            bytes = std::move(read.bytes);
            return ELoadResult::Loaded;
        case FileRead::EStatus::Missing:
            // With no file there is nothing to keep aside, so a note from an earlier load is
            // dropped.
            ForgetPending(key);
            return ELoadResult::Missing;
        case FileRead::EStatus::TooLarge:
            // Moved aside at once, like a file that fails to decode, rather than at the next save.
            KeepAsideDamaged(key, read.reason + " is more than any save holds");
            return ELoadResult::Damaged;
        case FileRead::EStatus::Unreadable:
            break;
    }
    // Overwrites a note left by an earlier load, so the suffix follows the latest outcome.
    _pendingKeepAside.insert_or_assign(std::string(key), kUnreadableSuffix);
    engine::Log::Error(
        "Can't read {}: {}; the default is used, and the file is left as it is until the next save "
        "of {} keeps it aside",
        path.string(), read.reason, key);
    return ELoadResult::Unreadable;
}

void BinarySerializer::LogRepairs(std::string_view key, const engine::NrbfRepairs& repairs) const {
    for (const std::string& repair : repairs) {
        engine::Log::Warning("Save file {} was repaired on loading: {}", key, repair);
    }
}

void BinarySerializer::KeepAsideDamaged(std::string_view key, const std::string& reason) const {
    std::string aside;
    // Runs while a load is being answered, so a failed move is logged and noted for the next save
    // instead of thrown; the caller still gets its default record.
    try {
        aside = KeepAside(key, kDamagedSuffix);
    } catch (const engine::GameError& error) {
        _pendingKeepAside.insert_or_assign(std::string(key), kDamagedSuffix);
        engine::Log::Error("Save file {} is damaged ({}); it is left as it is until the next save: {}", key, reason,
                           error.what());
        return;
    }
    ForgetPending(key);
    engine::Log::Error("Save file {} is damaged ({}); kept aside as {}", key, reason, aside);
}

void BinarySerializer::KeepAsidePending(std::string_view key) const {
    auto pending = _pendingKeepAside.find(key);
    if (pending == _pendingKeepAside.end()) {
        return;
    }
    // If this throws, the note survives and the next save tries again. An empty name means the
    // file had already gone.
    std::string aside = KeepAside(key, pending->second);
    _pendingKeepAside.erase(pending);
    if (!aside.empty()) {
        engine::Log::Warning("Kept the save file {} that could not be loaded aside as {}", key, aside);
    }
}

void BinarySerializer::ForgetPending(std::string_view key) const {
    if (auto pending = _pendingKeepAside.find(key); pending != _pendingKeepAside.end()) {
        _pendingKeepAside.erase(pending);
    }
}

// Numbers already in use are collected for this key and suffix only, since CopyNumber gives 0 for
// other names.
std::string BinarySerializer::KeepAside(std::string_view key, std::string_view suffix) const {
    std::filesystem::path path = GetFilePath(key);
    std::string stem = fmt::format("{}{}", key, suffix);
    std::vector<uint64_t> kept;
    std::error_code error;
    for (std::filesystem::directory_iterator it(_directory, error), end; !error && it != end; it.increment(error)) {
        if (uint64_t number = CopyNumber(it->path().filename().native(), stem); number != 0) {
            kept.push_back(number);
        }
    }
    // A partial listing can't be used: it could lead to a number already taken, and rename would
    // silently replace that copy.
    if (error) {
        throw engine::GameError(fmt::format("Can't list {}: {}", _directory.string(), error.message()));
    }
    std::sort(kept.begin(), kept.end());
    // One above the highest, not the first gap, so that a higher number means a later copy: 3, 4
    // and 7 are followed by 8.
    std::string aside = fmt::format("{}.{}", stem, kept.empty() ? 1 : kept.back() + 1);
    if (::rename(path.c_str(), (_directory / aside).c_str()) != 0) {
        if (errno == ENOENT) {
            return {};  // gone since: nothing is left to keep
        }
        throw engine::GameError(
            fmt::format("Can't keep {} aside as {}: {}", path.string(), aside, std::strerror(errno)));
    }
    // Trimming follows the rename, so a failed move costs no older copy. The new copy is the + 1:
    // with 3 to 7 kept and 8 just added, 0 + 5 < 6 removes 3, and 1 + 5 < 6 ends the loop. Adding
    // to i avoids an unsigned subtraction that would wrap when few copies exist.
    for (size_t i = 0; i + kMaxKeptAside < kept.size() + 1; ++i) {
        std::string oldest = fmt::format("{}.{}", stem, kept[i]);
        // A copy that can't be removed is no error; it is listed again the next time and tried
        // then.
        if (::unlink((_directory / oldest).c_str()) == 0) {
            engine::Log::Warning("Removed {}, the oldest of more than {} kept copies of {}", oldest, kMaxKeptAside,
                                 key);
        }
    }
    return aside;
}

}  // namespace clamber
