#include "SaveTool.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "RecordJson.h"
#include "engine/core/GameError.h"
#include "engine/serialization/DecodeError.h"
#include "meta/BinarySerializer.h"
#include "meta/SaveFileTable.h"

namespace clamber {
namespace {

const char* kUsage =
    "usage: clamber-save decode KEY FILE\n"
    "       clamber-save encode KEY JSON_FILE OUT\n"
    "       clamber-save check DIR\n";

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw engine::GameError("Can't read " + path.string() + ": " + error.message());
    }
    if (size > BinarySerializer::kMaxFileSize) {
        throw engine::DecodeError(std::to_string(size) + " bytes is more than any save holds", 0);
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (!file) {
        throw engine::GameError("Can't read " + path.string());
    }
    return bytes.str();
}

const engine::SurrogateSelector& Surrogates() {
    return BinarySerializer::GetSurrogateSelector();
}

// The record of `key` in `bytes`, as JSON; throws DecodeError when damaged.
nlohmann::ordered_json DecodeToJson(const std::string& key, const std::string& bytes) {
    return VisitRecordTypeOfKey(key, [&]<class T>(std::type_identity<T>) {
        T record = engine::NrbfDecode<T>(engine::AsBytes(bytes), &Surrogates());
        return RecordToJson(engine::nrbf::DescriptorOf<T>(), &record, Surrogates());
    });
}

std::string EncodeFromJson(const std::string& key, const nlohmann::ordered_json& json) {
    return VisitRecordTypeOfKey(key, [&]<class T>(std::type_identity<T>) {
        T record{};
        RecordFromJson(json, engine::nrbf::DescriptorOf<T>(), &record, Surrogates());
        return engine::NrbfEncode(record, {BinarySerializer::kRecordLibrary, &Surrogates()});
    });
}

std::string_view RecordTypeName(const std::string& key) {
    return VisitRecordTypeOfKey(
        key, []<class T>(std::type_identity<T>) { return engine::NrbfRecordInfo(T::kNrbfInfo).typeName; });
}

int Decode(const std::string& key, const std::filesystem::path& file, std::ostream& out) {
    out << DecodeToJson(key, ReadWholeFile(file)).dump(2) << "\n";
    return 0;
}

int Encode(const std::string& key, const std::filesystem::path& jsonFile, const std::filesystem::path& output) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(ReadWholeFile(jsonFile));
    } catch (const nlohmann::ordered_json::parse_error& error) {
        throw engine::GameError(jsonFile.string() + ": " + error.what());
    }
    std::string bytes = EncodeFromJson(key, json);
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        throw engine::GameError("Can't write " + output.string());
    }
    return 0;
}

int Check(const std::filesystem::path& folder, std::ostream& out) {
    std::vector<FileCheck> checks = CheckGameDataFolder(folder);
    size_t ok = 0;
    size_t damaged = 0;
    for (const FileCheck& check : checks) {
        switch (check.status) {
            case FileCheck::Status::Ok:
                ++ok;
                out << "ok       " << check.name << " (" << check.detail << ")\n";
                break;
            case FileCheck::Status::Damaged:
                ++damaged;
                out << "damaged  " << check.name << ": " << check.detail << "\n";
                break;
            case FileCheck::Status::Skipped:
                out << "skipped  " << check.name << ": " << check.detail << "\n";
                break;
        }
    }
    out << checks.size() << " files: " << ok << " ok, " << damaged << " damaged\n";
    return damaged == 0 ? 0 : 1;
}

}  // namespace

std::vector<FileCheck> CheckGameDataFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw engine::GameError(folder.string() + " is not a folder");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<FileCheck> checks;
    for (const auto& path : files) {
        std::string name = path.filename().string();
        if (!std::filesystem::is_regular_file(path)) {
            checks.push_back({name, FileCheck::Status::Skipped, "not a file"});
        } else if (name.ends_with(".tmp")) {
            checks.push_back({name, FileCheck::Status::Skipped, "an unfinished save, never read by the game"});
        } else if (name.ends_with(".corrupt")) {
            checks.push_back({name, FileCheck::Status::Skipped, "a damaged save kept aside by the game"});
        } else {
            try {
                DecodeToJson(name, ReadWholeFile(path));
                checks.push_back({name, FileCheck::Status::Ok, std::string(RecordTypeName(name))});
            } catch (const engine::DecodeError& error) {
                checks.push_back({name, FileCheck::Status::Damaged, error.what()});
            }
        }
    }
    return checks;
}

int RunSaveTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        if (args.size() == 3 && args[0] == "decode") {
            return Decode(args[1], args[2], out);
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
