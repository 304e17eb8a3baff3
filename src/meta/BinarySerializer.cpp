#include "meta/BinarySerializer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/GameError.h"
#include "engine/core/Log.h"

namespace clamber {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kDamagedSuffix = ".corrupt";

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path, int error) {
    throw engine::GameError(fmt::format("Can't {} {}: {}", action, path.string(), std::strerror(error)));
}

// Writes all of `bytes` to a new file and flushes it to the disk.
void WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ThrowFileError("create", path, errno);
    }
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            int error = errno;
            ::close(fd);
            ThrowFileError("write", path, error);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        ThrowFileError("flush", path, error);
    }
    if (::close(fd) != 0) {
        ThrowFileError("close", path, errno);
    }
}

// Makes a rename inside `directory` survive a power loss; where the platform can't, the rename stands anyway.
void FlushDirectory(const std::filesystem::path& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

BinarySerializer::BinarySerializer(std::filesystem::path dataFolder)
    : _directory(std::move(dataFolder) / kFolderName) {}

const engine::SurrogateSelector& BinarySerializer::GetSurrogateSelector() {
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

std::filesystem::path BinarySerializer::GetFilePath(std::string_view key) const {
    bool invalid = key.empty() || key == "." || key == ".." ||
                   key.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos;
    if (invalid || key.ends_with(kTemporarySuffix) || key.ends_with(kDamagedSuffix)) {
        throw engine::GameError(fmt::format("Invalid save key \"{}\"", key));
    }
    return _directory / key;
}

bool BinarySerializer::HasSaved(std::string_view key) const {
    std::error_code error;
    return std::filesystem::is_regular_file(GetFilePath(key), error);
}

void BinarySerializer::DeleteDataFile(std::string_view key) const {
    if (!HasSaved(key)) {
        return;
    }
    std::error_code error;
    std::filesystem::remove(GetFilePath(key), error);
    if (error) {
        throw engine::GameError(fmt::format("Can't delete {}: {}", GetFilePath(key).string(), error.message()));
    }
}

void BinarySerializer::WriteFile(std::string_view key, const std::string& bytes) const {
    std::filesystem::path path = GetFilePath(key);
    std::error_code error;
    std::filesystem::create_directories(_directory, error);
    if (error) {
        throw engine::GameError(fmt::format("Can't create {}: {}", _directory.string(), error.message()));
    }
    std::filesystem::path temporary = WithSuffix(path, kTemporarySuffix);
    try {
        WriteDurably(temporary, bytes);
    } catch (...) {
        std::filesystem::remove(temporary, error);
        throw;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw engine::GameError(fmt::format("Can't replace {}: {}", path.string(), error.message()));
    }
    FlushDirectory(_directory);
}

std::optional<std::string> BinarySerializer::ReadFile(std::string_view key) const {
    std::filesystem::path path = GetFilePath(key);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw engine::GameError(fmt::format("Can't read {}: {}", path.string(), error.message()));
    }
    if (size > kMaxFileSize) {
        KeepAsideDamaged(key, fmt::format("{} bytes is more than any save holds", size));
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        throw engine::GameError(fmt::format("Can't read {}", path.string()));
    }
    return bytes;
}

void BinarySerializer::KeepAsideDamaged(std::string_view key, const std::string& reason) const {
    std::filesystem::path path = GetFilePath(key);
    std::filesystem::path aside = WithSuffix(path, kDamagedSuffix);
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        engine::Log::Error("Save file {} is damaged ({}); it could not be kept aside: {}", key, reason,
                           error.message());
        return;
    }
    engine::Log::Error("Save file {} is damaged ({}); kept aside as {}", key, reason, aside.filename().string());
}

}  // namespace clamber
