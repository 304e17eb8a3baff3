#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace clamber {

// Edits a JSON file's text where its values stand: replaces values and adds object members or list elements,
// leaving every other byte (layout, the spelling of numbers, key order) as it was, so a designer's diff shows only
// what changed. Values are named by JSON pointers into the original ("/objects/0/components/2"). An added member
// or element copies its neighbours' layout: on a line of its own where they stand on their own lines, indented as
// deep, and inline where they are inline.
class JsonSourceEditor {
public:
    // Throws GameError "<file>: <problem>" for text that isn't a JSON value.
    JsonSourceEditor(std::string file, std::string text);

    const nlohmann::ordered_json& Original() const { return _original; }
    bool Has(const std::string& pointer) const { return _nodes.count(pointer) != 0; }

    // Each of these names a value of the original text; a pointer it doesn't have, or an edit overlapping an
    // earlier one, is a mistake of the caller (std::logic_error).
    void Replace(const std::string& pointer, const nlohmann::ordered_json& value);
    // Sets a member of an object: replaced where it is, added after the last member otherwise.
    void SetMember(const std::string& objectPointer, const std::string& key, const nlohmann::ordered_json& value);
    void AppendElement(const std::string& listPointer, const nlohmann::ordered_json& value);

    bool Changed() const { return !_edits.empty(); }
    // The edited text. It is read back first: should it not mean exactly the original with the edits applied, this
    // throws GameError rather than hand out a file that lost something.
    std::string Result() const;

    // A pointer one step below `pointer`: a key (escaped as pointers need) or a list index.
    static std::string Child(const std::string& pointer, const std::string& key);
    static std::string Child(const std::string& pointer, size_t index);

private:
    struct Node {
        size_t begin = 0;       // the value's first byte
        size_t end = 0;         // one past its last byte
        size_t entryBegin = 0;  // a member's key; the value's first byte for anything else
        std::vector<std::string> children;
    };
    struct Edit {
        size_t at;
        size_t length;
        std::string text;
    };

    const Node& Find(const std::string& pointer) const;
    // Adds `keyText` (`"key": ` for a member, empty for an element) and the value after the last entry.
    void Insert(const Node& container, const std::string& keyText, const nlohmann::ordered_json& value);
    void AddEdit(size_t at, size_t length, std::string text);

    std::string _file;
    std::string _text;
    nlohmann::ordered_json _original;
    nlohmann::ordered_json _expected;
    std::unordered_map<std::string, Node> _nodes;
    std::vector<Edit> _edits;
};

}  // namespace clamber
