#include "meta/SaveFileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "engine/core/GameError.h"

namespace clamber {
namespace {

[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path, int error) {
    throw engine::GameError(fmt::format("Can't {} {}: {}", action, path.string(), std::strerror(error)));
}

FileRead Unreadable(std::string reason) {
    return {FileRead::EStatus::Unreadable, {}, std::move(reason)};
}

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    // Closes now, so that a failure to close can be reported: errno is set when it returns false.
    bool Close() {
        int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

// Why a file that exists could not be opened: a link left unfollowed reads better than "too many levels".
std::string OpenFailure(const std::filesystem::path& path, int error, bool followLinks) {
    struct stat status {};
    if (error == ELOOP && !followLinks && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        return "it is a symbolic link, which is never followed";
    }
    return std::strerror(error);
}

// Makes a rename inside `folder` survive a power loss; where the platform can't, the rename stands anyway.
void FlushFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ThrowFileError("write", path, errno);
        }
        written += static_cast<size_t>(n);
    }
}

}  // namespace

FileRead SaveFileIo::ReadWhole(const std::filesystem::path& path, uintmax_t maxSize, bool followLinks) {
    // Non-blocking, so that a pipe planted under the name can't stall the reader; regular files ignore it.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
    FileDescriptor file(::open(path.c_str(), flags));
    if (file.get() < 0) {
        int error = errno;
        if (error == ENOENT) {
            return {};
        }
        return Unreadable(OpenFailure(path, error, followLinks));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return Unreadable(std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) {
        return Unreadable("it is a folder");
    }
    if (!S_ISREG(status.st_mode)) {
        return Unreadable("it is not a regular file");
    }
    auto size = static_cast<uintmax_t>(status.st_size);
    if (size > maxSize) {
        return {FileRead::EStatus::TooLarge, {}, fmt::format("{} bytes", size)};
    }
    FileRead read{FileRead::EStatus::Read, {}, {}};
    read.bytes.resize(static_cast<size_t>(size));
    size_t filled = 0;
    while (filled < read.bytes.size()) {
        ssize_t n = ::read(file.get(), read.bytes.data() + filled, read.bytes.size() - filled);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return Unreadable(std::strerror(errno));
        }
        if (n == 0) {
            break;  // shrunk since fstat: what is there is the file
        }
        filled += static_cast<size_t>(n);
    }
    read.bytes.resize(filled);
    return read;
}

void SaveFileIo::ReplaceDurably(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temporary = path;
    temporary += kTemporarySuffix;
    // A crash may have left the file behind, and anyone may have put a link there: creating the file exclusively
    // and without following links means the bytes can only ever land in a file made here and now.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        ThrowFileError("remove the stale", temporary, errno);
    }
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        ThrowFileError("create", temporary, errno);
    }
    try {
        WriteAll(file.get(), bytes, temporary);
        if (::fsync(file.get()) != 0) {
            ThrowFileError("flush", temporary, errno);
        }
        if (!file.Close()) {
            ThrowFileError("close", temporary, errno);
        }
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            ThrowFileError("replace", path, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    FlushFolder(path.parent_path());
}

}  // namespace clamber
