/*
 * Runs the decode, encode and check commands on save files. The key picks the codec: the compact
 * layout for achievement progress, otherwise a stream whose record type VisitRecordTypeOfKey
 * finds. Decode and Encode go between file bytes and JSON through DecodeToJson and EncodeFromJson;
 * Check runs the same decoding over a folder and drops the JSON. Failures travel as exceptions up
 * to RunSaveTool, which makes them a message and an exit code, but CheckFile turns a DecodeError
 * into a status so that the remaining files still get checked.
 */
#include "SaveTool.h"

#include <algorithm>
#include <array>

#include "AchievementsJson.h"
#include "RecordJson.h"
#include "engine/core/GameError.h"
#include "engine/serialization/DecodeError.h"
#include "meta/AchievementsProgressFormat.h"
#include "meta/BinarySerializer.h"
#include "meta/SaveFileIo.h"
#include "meta/SaveFileTable.h"

namespace clamber {
namespace {

const char* kUsage =
    "usage: clamber-save decode KEY FILE\n"
    "       clamber-save encode KEY JSON_FILE OUT\n"
    "       clamber-save check DIR\n";

// A record described as JSON is small; a larger file is surely not one.
constexpr uintmax_t kMaxJsonSize = uintmax_t{16} << 20;

// The bytes of a file named on the command line; links are followed, as the user named the file.
std::string ReadInput(const std::filesystem::path& path, uintmax_t maxSize) {
    FileRead read = SaveFileIo::ReadWhole(path, maxSize, true);
    switch (read.status) {
        case FileRead::EStatus::Read:
            return std::move(read.bytes);
        case FileRead::EStatus::Missing:
            throw engine::GameError("Can't read " + path.string() + ": No such file or directory");
        case FileRead::EStatus::TooLarge:
            throw engine::GameError("Can't read " + path.string() + ": " + read.reason + " is more than it can hold");
        case FileRead::EStatus::Unreadable:
            break;
    }
    throw engine::GameError("Can't read " + path.string() + ": " + read.reason);
}

const engine::SurrogateSelector& Surrogates() {
    return BinarySerializer::GetSurrogateSelector();
}

// Achievement progress is the one save kept in the compact layout instead of a stream.
bool IsCompactKey(std::string_view key) {
    return key == kAchievementsProgressKey;
}

// The record of `key` in `bytes`, as JSON; throws DecodeError when damaged.
nlohmann::ordered_json DecodeToJson(const std::string& key, const std::string& bytes, engine::NrbfRepairs& repairs) {
    // Repairs are collected for stream records only; the compact layout leaves `repairs`
    // untouched.
    if (IsCompactKey(key)) {
        return AchievementsToJson(DecodeAchievementsProgressData(engine::AsBytes(bytes)));
    }
    // The visitor picks the record type for the key and passes it as a type_identity tag, from
    // which T is deduced, so one body serves different record types.
    return VisitRecordTypeOfKey(key, [&]<class T>(std::type_identity<T>) {
        T record = engine::NrbfDecode<T>(engine::AsBytes(bytes), &Surrogates(), &repairs);
        return RecordToJson(engine::nrbf::DescriptorOf<T>(), &record, Surrogates());
    });
}

std::string EncodeFromJson(const std::string& key, const nlohmann::ordered_json& json) {
    if (IsCompactKey(key)) {
        std::optional<AchievementsProgressData> data = AchievementsFromJson(json);
        // JSON null gives no data, and the encoder gets a null pointer for it.
        return EncodeAchievementsProgressData(data ? &*data : nullptr);
    }
    return VisitRecordTypeOfKey(key, [&]<class T>(std::type_identity<T>) {
        // Value-initialised first, so fields the JSON leaves out go into the file with their
        // defaults.
        T record{};
        RecordFromJson(json, engine::nrbf::DescriptorOf<T>(), &record, Surrogates());
        return engine::NrbfEncode(record, {BinarySerializer::kRecordLibrary, &Surrogates()});
    });
}

std::string_view RecordTypeName(const std::string& key) {
    if (IsCompactKey(key)) {
        return "AchievementsProgressData";
    }
    return VisitRecordTypeOfKey(
        key, []<class T>(std::type_identity<T>) { return engine::NrbfRecordInfo(T::kNrbfInfo).typeName; });
}

int Decode(const std::string& key, const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    std::string bytes = ReadInput(file, BinarySerializer::kMaxFileSize);
    engine::NrbfRepairs repairs;
    nlohmann::ordered_json json = DecodeToJson(key, bytes, repairs);
    // Repairs go to err, so out carries nothing but the JSON. Decoding has finished by now, so a
    // damaged file prints no JSON at all.
    for (const std::string& repair : repairs) {
        err << "clamber-save: " << file.string() << ": repaired: " << repair << "\n";
    }
    out << json.dump(2) << "\n";
    return 0;
}

int Encode(const std::string& key, const std::filesystem::path& jsonFile, const std::filesystem::path& output) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(ReadInput(jsonFile, kMaxJsonSize));
    } catch (const nlohmann::ordered_json::parse_error& error) {
        throw engine::GameError(jsonFile.string() + ": " + error.what());
    }
    // The argument is evaluated before the call, so JSON that doesn't fit the record throws while
    // the output file is still untouched.
    SaveFileIo::ReplaceDurably(output, EncodeFromJson(key, json));
    return 0;
}

int Check(const std::filesystem::path& folder, std::ostream& out) {
    std::vector<FileCheck> checks = CheckGameDataFolder(folder);
    // Indexed by the numeric value of EStatus, so its size must match the number of enumerators; a
    // fifth status needs a fifth slot.
    std::array<size_t, 4> counts{};
    for (const FileCheck& check : checks) {
        ++counts[static_cast<size_t>(check.status)];
        switch (check.status) {
            case FileCheck::EStatus::Ok:
                out << "ok          " << check.name << " (" << check.detail << ")\n";
                for (const std::string& repair : check.repairs) {
                    out << "              repaired on reading: " << repair << "\n";
                }
                break;
            case FileCheck::EStatus::Damaged:
                out << "damaged     " << check.name << ": " << check.detail << "\n";
                break;
            case FileCheck::EStatus::Unreadable:
                out << "unreadable  " << check.name << ": " << check.detail << "\n";
                break;
            case FileCheck::EStatus::NotASave:
                out << "not a save  " << check.name << ": " << check.detail << "\n";
                break;
        }
    }
    size_t damaged = counts[static_cast<size_t>(FileCheck::EStatus::Damaged)];
    size_t unreadable = counts[static_cast<size_t>(FileCheck::EStatus::Unreadable)];
    out << checks.size() << " files: " << counts[static_cast<size_t>(FileCheck::EStatus::Ok)] << " ok, " << damaged
        << " damaged, " << unreadable << " unreadable, " << counts[static_cast<size_t>(FileCheck::EStatus::NotASave)]
        << " not saves\n";
    // Files that aren't saves don't count against the folder: 3 ok and 2 not saves give 0, while a
    // single unreadable one gives 1. An empty folder also gives 0.
    return damaged == 0 && unreadable == 0 ? 0 : 1;
}

// Why a file of this name is never read as a save, or nothing when it could be one.
std::string_view WhyNotASave(std::string_view name) {
    // Left in folders by file managers and sync tools.
    constexpr std::string_view kSystemFiles[] = {"Thumbs.db", "ehthumbs.db", "desktop.ini", "Icon\r"};
    switch (BinarySerializer::ClassifyFileName(name)) {
        case BinarySerializer::EFileName::Key:
            break;
        case BinarySerializer::EFileName::Temporary:
            return "an unfinished save, never read by the game";
        case BinarySerializer::EFileName::KeptDamaged:
            return "a damaged save kept aside by the game";
        case BinarySerializer::EFileName::KeptUnreadable:
            return "a save the game could not read, kept aside";
        case BinarySerializer::EFileName::Other:
            return name.starts_with('.') ? "a hidden file, not one of the game's" : "not a name the game gives a save";
    }
    // Only names classed as Key reach this test, so it singles out system files that would
    // otherwise pass for a save. The match is exact, including case.
    if (std::find(std::begin(kSystemFiles), std::end(kSystemFiles), name) != std::end(kSystemFiles)) {
        return "a file of the operating system";
    }
    return {};
}

FileCheck CheckFile(const std::filesystem::path& path) {
    std::string name = path.filename().string();
    // The name is judged before the disk is touched, so a temporary or kept-aside file isn't
    // opened, whatever it holds.
    if (std::string_view why = WhyNotASave(name); !why.empty()) {
        return {name, FileCheck::EStatus::NotASave, std::string(why), {}};
    }
    std::error_code error;
    // symlink_status looks at the entry itself, so a link to a folder isn't taken for a folder
    // here. A failed lookup doesn't give the type directory either; in both cases ReadWhole's
    // status decides.
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::directory) {
        return {name, FileCheck::EStatus::NotASave, "a folder", {}};
    }
    // Read as the game reads it: no links followed, the same size limit.
    FileRead read = SaveFileIo::ReadWhole(path, BinarySerializer::kMaxFileSize, false);
    switch (read.status) {
        case FileRead::EStatus::Read:
            break;
        case FileRead::EStatus::Missing:
            // The entry was listed a moment ago, so it was deleted or renamed since; that isn't
            // counted as a failure.
            return {name, FileCheck::EStatus::NotASave, "removed while the folder was checked", {}};
        case FileRead::EStatus::TooLarge:
            return {name, FileCheck::EStatus::Damaged, read.reason + " is more than any save holds", {}};
        case FileRead::EStatus::Unreadable:
            return {name, FileCheck::EStatus::Unreadable, "Can't read " + path.string() + ": " + read.reason, {}};
    }
    FileCheck check{name, FileCheck::EStatus::Ok, std::string(RecordTypeName(name)), {}};
    try {
        // Decoded for its side effects: the repairs land in check, and a DecodeError shows the
        // damage. Any other exception isn't caught here and ends the check of the whole folder.
        DecodeToJson(name, read.bytes, check.repairs);
    } catch (const engine::DecodeError& error) {
        return {name, FileCheck::EStatus::Damaged, error.what(), {}};
    }
    return check;
}

}  // namespace

std::vector<FileCheck> CheckGameDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw engine::GameError(folder.string() + " is not a folder" + (error ? ": " + error.message() : ""));
    }
    std::vector<std::filesystem::path> files;
    // increment(error) is used because ++ and a range-based for could throw filesystem_error
    // halfway. `error` is tested first, so a failure to open or to step ends the loop.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        files.push_back(it->path());
    }
    // A partial list is refused rather than reported as if it were the whole folder.
    if (error) {
        throw engine::GameError("Can't list " + folder.string() + ": " + error.message());
    }
    // directory_iterator gives no fixed order; sorting makes reports of the same folder
    // comparable.
    std::sort(files.begin(), files.end());
    std::vector<FileCheck> checks;
    for (const auto& path : files) {
        checks.push_back(CheckFile(path));
    }
    return checks;
}

// Both the command and the exact argument count must match. `encode KEY JSON_FILE` without OUT has
// 3 arguments, matches no branch and falls through to the usage text and 2.
int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        if (args.size() == 3 && args[0] == "decode") {
            return Decode(args[1], args[2], out, err);
        }
        if (args.size() == 4 && args[0] == "encode") {
            return Encode(args[1], args[2], args[3]);
        }
        if (args.size() == 2 && args[0] == "check") {
            return Check(args[1], out);
        }
    } catch (const std::exception& error) {
        err << "clamber-save: " << error.what() << "\n";
        return 1;
    }
    err << kUsage;
    return 2;
}

}  // namespace clamber
