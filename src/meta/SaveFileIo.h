#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace clamber {

// What reading one file whole gave.
struct FileRead {
    enum class EStatus {
        Read,
        Missing,
        // Larger than the caller allows: `bytes` stays empty and `reason` gives the size.
        TooLarge,
        // There, but not readable as a file: a permission or I/O error, a folder, a link that was not followed.
        Unreadable,
    };
    EStatus status = EStatus::Missing;
    std::string bytes;
    std::string reason;  // TooLarge, Unreadable: why, for a message about the file
};

// The files of the save folder and of the save tool, read and written without ever leaving a half-written file.
class SaveFileIo {
public:
    // Reads a regular file whole. With `followLinks` false a symbolic link at `path` is not followed but Unreadable.
    // The file's own state is reported, never thrown.
    static FileRead ReadWhole(const std::filesystem::path& path, uintmax_t maxSize, bool followLinks);

    // Replaces `path` with `bytes` so that a crash at any moment leaves either the old file or the new one whole.
    // The bytes go to "<path>.tmp", created afresh (a stale one, or a link planted under that name, is removed
    // first, never written through), are flushed to the disk and the file is renamed over `path`; then the folder
    // is flushed. Throws GameError "Can't <action> <file>: <reason>"; after a failure `path` is as it was.
    static void ReplaceDurably(const std::filesystem::path& path, std::string_view bytes);

    static constexpr std::string_view kTemporarySuffix = ".tmp";
};

}  // namespace clamber
