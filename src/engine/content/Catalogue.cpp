/*
 * Reads the catalogue file into a list of locations plus an index from address to list position,
 * and answers lookups from them. LoadFile checks each entry completely before storing it and
 * throws at the first problem, so a caller never gets a partly read catalogue. Find goes through
 * the index, while Locate walks the list and so keeps its order. Both return pointers into the
 * list, which a later Add may invalidate.
 */
#include "engine/content/Catalogue.h"

#include <algorithm>
#include <filesystem>

#include "engine/data/JsonFieldReader.h"
#include "engine/data/LoadError.h"

namespace engine {
namespace {

// Compares whole path components, not characters: /a/assets2/x is not inside /a/assets, because
// "assets2" differs from "assets". The folder itself doesn't count as inside, since no component
// of the file is left over.
bool IsInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    auto [inFolder, inFile] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return inFolder == folder.end() && inFile != file.end();
}

}  // namespace

Catalogue Catalogue::LoadFile(const std::string& path) {
    nlohmann::json document = ReadJsonFile(path);
    Catalogue catalogue;
    catalogue._root = std::filesystem::path(path).parent_path().string();
    const nlohmann::json* entries =
        document.is_object() && document.contains("entries") ? &document["entries"] : nullptr;
    if (entries == nullptr || !entries->is_array()) {
        throw LoadError(path, "", "expected {\"entries\": [...]}");
    }
    // Links are followed before a file is checked against the folder: a link inside may lead outside.
    std::filesystem::path realRoot = std::filesystem::canonical(catalogue._root.empty() ? "." : catalogue._root);
    for (size_t i = 0; i < entries->size(); ++i) {
        const nlohmann::json& entry = (*entries)[i];
        std::string where = "entries[" + std::to_string(i) + "]";
        // Captures where by reference, so errors name "entries[3]" until the address is read and
        // the address itself from then on. It also rejects an entry that isn't an object, which
        // the steps below rely on.
        auto text = [&](const char* key) {
            if (!entry.is_object() || !entry.contains(key) || !entry[key].is_string() ||
                entry[key].get<std::string>().empty()) {
                throw LoadError(path, where, std::string("\"") + key + "\" must be a non-empty string");
            }
            return entry[key].get<std::string>();
        };
        ResourceLocation location;
        location.address = text("address");
        where = location.address;
        location.kind = text("kind");
        std::string file = text("file");
        // Unknown fields are errors, so a misspelt "label" is reported instead of silently leaving
        // the entry without labels.
        for (const auto& [key, value] : entry.items()) {
            if (key != "address" && key != "kind" && key != "file" && key != "labels") {
                throw LoadError(path, where, "unknown field \"" + key + "\"");
            }
        }
        if (entry.contains("labels")) {
            const nlohmann::json& labels = entry["labels"];
            if (!labels.is_array() ||
                !std::all_of(labels.begin(), labels.end(), [](const auto& l) { return l.is_string(); })) {
                throw LoadError(path, where, "\"labels\" must be a list of strings");
            }
            for (const auto& label : labels) {
                location.labels.push_back(label.get<std::string>());
            }
        }
        // Must come before the join below, because joining an absolute path would discard the
        // root. The test for ".." is on plain text, so a name such as "a..b.json" is refused too.
        if (file.find("..") != std::string::npos || std::filesystem::path(file).is_absolute()) {
            throw LoadError(path, where, "file \"" + file + "\" must stay inside the assets folder");
        }
        location.file = (std::filesystem::path(catalogue._root) / file).string();
        // Checked before canonical(), which throws its own filesystem error for a missing path
        // instead of a LoadError that names the entry.
        if (!std::filesystem::exists(location.file)) {
            throw LoadError(path, where, "file \"" + file + "\" doesn't exist");
        }
        if (!IsInside(std::filesystem::canonical(location.file), realRoot)) {
            throw LoadError(path, where, "file \"" + file + "\" must stay inside the assets folder");
        }
        if (std::filesystem::is_directory(location.file)) {
            throw LoadError(path, where, "file \"" + file + "\" is a folder");
        }
        if (catalogue._byAddress.count(location.address) != 0) {
            throw LoadError(path, where, "duplicate address \"" + location.address + "\"");
        }
        // The size before the push is the index the entry is about to get. Indices stay right when
        // the vector reallocates; pointers would not.
        catalogue._byAddress[location.address] = catalogue._entries.size();
        catalogue._entries.push_back(std::move(location));
    }
    return catalogue;
}

void Catalogue::Add(const Catalogue& other) {
    // All addresses are checked before the first is added, so a clash leaves this catalogue
    // unchanged.
    for (const ResourceLocation& location : other._entries) {
        if (_byAddress.count(location.address) != 0) {
            throw LoadError((std::filesystem::path(other._root) / "catalogue.json").string(), location.address,
                            "duplicate address \"" + location.address + "\": it is in " + _root + " too");
        }
    }
    for (const ResourceLocation& location : other._entries) {
        _byAddress[location.address] = _entries.size();
        _entries.push_back(location);
    }
}

const ResourceLocation* Catalogue::Find(std::string_view address) const {
    auto found = _byAddress.find(std::string(address));
    return found != _byAddress.end() ? &_entries[found->second] : nullptr;
}

std::vector<const ResourceLocation*> Catalogue::Locate(const std::vector<std::string>& keys) const {
    std::vector<const ResourceLocation*> found;
    for (const ResourceLocation& location : _entries) {
        // Each key may match either the address or a label, and all must match: {"dev", "boss"}
        // finds only locations that carry both. An empty key list matches every location.
        bool all = std::all_of(keys.begin(), keys.end(), [&](const std::string& key) {
            return location.address == key ||
                   std::find(location.labels.begin(), location.labels.end(), key) != location.labels.end();
        });
        if (all) {
            found.push_back(&location);
        }
    }
    return found;
}

}  // namespace engine
