#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Where one loadable thing lives: its address (primary key), its labels (extra keys), its kind and file.
struct ResourceLocation {
    std::string address;
    std::vector<std::string> labels;
    std::string kind;  // "scene", "template", "data", "image", "audio", "font", …
    std::string file;  // full path
};

// The content catalogue (assets/catalogue.json): every address the game can load.
//   {"entries": [{"address": "scenes/dev/movement_lab", "labels": ["dev"], "kind": "scene",
//                 "file": "scenes/dev/movement_lab.json"}]}
// Files are relative to the catalogue's folder.
class Catalogue {
public:
    // Throws LoadError for a broken catalogue: malformed JSON, a missing field, a duplicate address, a missing file.
    static Catalogue LoadFile(const std::string& path);

    // Adds another catalogue's entries after ours (a test's fixture levels beside the game's assets); each keeps
    // its own file. Throws LoadError naming `other`'s folder for an address both have, and then adds nothing.
    void Add(const Catalogue& other);

    const ResourceLocation* Find(std::string_view address) const;
    // Every location carrying all of `keys` (as its address or a label), in catalogue order.
    std::vector<const ResourceLocation*> Locate(const std::vector<std::string>& keys) const;
    const std::vector<ResourceLocation>& entries() const { return _entries; }
    const std::string& root() const { return _root; }

private:
    std::string _root;
    std::vector<ResourceLocation> _entries;
    std::unordered_map<std::string, size_t> _byAddress;
};

}  // namespace engine
