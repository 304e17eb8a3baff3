/*
 * Keeps a JSON text in two forms: a parsed tree, and a table with the byte range of every value
 * under its JSON pointer. Each edit is recorded as a byte range of the original text plus its new
 * text, and the same change is made to a second tree that holds the expected outcome. Offsets
 * refer to the untouched original throughout, so edits don't shift one another and may be asked
 * for in any order of position. Only when the result is wanted are the pieces spliced together,
 * parsed again and compared with the expected tree.
 */
#include "JsonSourceEditor.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/core/GameError.h"

namespace clamber {
namespace {

using ordered_json = nlohmann::ordered_json;

// Far deeper than any scene (the loader refuses objects nested more than 256 levels), shallow enough that the
// scanner's recursion stays small.
constexpr int kMaxDepth = 2000;

// Objects as `{"key": value, …}` and lists as `[a, b]`, the way our hand-written files spell them.
std::string Inline(const ordered_json& value) {
    if (value.is_object()) {
        std::string text = "{";
        for (auto it = value.begin(); it != value.end(); ++it) {
            // Keys go through the JSON writer too, so that quotes, backslashes and control
            // characters in them come out escaped.
            text += (it == value.begin() ? "" : ", ") + ordered_json(it.key()).dump() + ": " + Inline(it.value());
        }
        return text + "}";
    }
    if (value.is_array()) {
        std::string text = "[";
        for (size_t i = 0; i < value.size(); ++i) {
            text += (i == 0 ? "" : ", ") + Inline(value[i]);
        }
        return text + "]";
    }
    return value.dump();
}

// Records where every value of a JSON text stands, by its JSON pointer.
template <class Node>
class SpanScanner {
public:
    SpanScanner(const std::string& text, std::unordered_map<std::string, Node>& nodes) : _text(text), _nodes(nodes) {}

    // Walks the text once from front to back. The constructor has already put the same text
    // through the full JSON parser, so this pass needs to find boundaries, not to judge whether
    // numbers and literals are well formed.
    void Scan() {
        if (_text.starts_with("\xEF\xBB\xBF")) {
            _at = 3;  // a UTF-8 byte order mark, which the JSON reader skips too
        }
        SkipSpace();
        Value("", _at, 0);
        SkipSpace();
        if (_at != _text.size()) {
            Fail("text after the value");
        }
    }

private:
    // Expects `_at` on the value's first byte and leaves it one past the last. For an object
    // member `entryBegin` is the opening quote of its key, which lets an insertion measure the gap
    // between entries rather than between values.
    void Value(const std::string& pointer, size_t entryBegin, int depth) {
        if (depth > kMaxDepth) {
            Fail("values nest deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        // Filled locally and stored once its end is known, so nested values enter the table before
        // the one that holds them.
        Node node;
        node.begin = _at;
        node.entryBegin = entryBegin;
        char c = Peek();
        if (c == '{') {
            ++_at;
            SkipSpace();
            while (Peek() != '}') {
                size_t keyBegin = _at;
                std::string key = String();
                SkipSpace();
                Expect(':');
                SkipSpace();
                std::string child = JsonSourceEditor::Child(pointer, key);
                Value(child, keyBegin, depth + 1);
                node.children.push_back(std::move(child));
                SkipSpace();
                if (Peek() == ',') {
                    ++_at;
                    SkipSpace();
                } else if (Peek() != '}') {
                    Fail("expected ',' or '}'");
                }
            }
            ++_at;
        } else if (c == '[') {
            ++_at;
            SkipSpace();
            while (Peek() != ']') {
                // The elements recorded so far give the index of the next one: the first becomes
                // "/0", the second "/1".
                std::string child = pointer + "/" + std::to_string(node.children.size());
                Value(child, _at, depth + 1);
                node.children.push_back(std::move(child));
                SkipSpace();
                if (Peek() == ',') {
                    ++_at;
                    SkipSpace();
                } else if (Peek() != ']') {
                    Fail("expected ',' or ']'");
                }
            }
            ++_at;
        } else if (c == '"') {
            String();
        } else {
            // A number or a literal: everything up to the next delimiter.
            while (_at < _text.size() && std::string_view(",}] \t\r\n").find(_text[_at]) == std::string_view::npos) {
                ++_at;
            }
            if (_at == node.begin) {
                Fail("expected a value");
            }
        }
        node.end = _at;
        _nodes[pointer] = std::move(node);
    }

    std::string String() {
        size_t begin = _at;
        Expect('"');
        while (Peek() != '"') {
            _at += Peek() == '\\' ? 2 : 1;
        }
        ++_at;
        // The slice, quotes included, is decoded by the JSON reader, so a key spelled with escapes
        // gets the same pointer as one spelled plainly.
        return ordered_json::parse(_text.substr(begin, _at - begin)).template get<std::string>();
    }

    char Peek() const {
        if (_at >= _text.size()) {
            throw engine::GameError("unexpected end of the text");
        }
        return _text[_at];
    }
    void Expect(char c) {
        if (Peek() != c) {
            Fail(std::string("expected '") + c + "'");
        }
        ++_at;
    }
    void SkipSpace() {
        while (_at < _text.size() && std::string_view(" \t\r\n").find(_text[_at]) != std::string_view::npos) {
            ++_at;
        }
    }
    [[noreturn]] void Fail(const std::string& problem) const {
        throw engine::GameError(problem + " at byte " + std::to_string(_at));
    }

    const std::string& _text;
    std::unordered_map<std::string, Node>& _nodes;
    size_t _at = 0;
};

}  // namespace

// The scan starts only after the parse has succeeded. Errors of either step are rethrown with the
// file's name in front.
JsonSourceEditor::JsonSourceEditor(std::string file, std::string text)
    : _file(std::move(file)), _text(std::move(text)) {
    try {
        _original = ordered_json::parse(_text);
        SpanScanner<Node>(_text, _nodes).Scan();
    } catch (const std::exception& error) {
        throw engine::GameError(_file + ": " + error.what());
    }
    _expected = _original;
}

// Pointers escape '~' and '/' in keys.
std::string JsonSourceEditor::Child(const std::string& pointer, const std::string& key) {
    // Built one character at a time, so the '~' that escaping brings in isn't escaped again:
    // "a/b~c" becomes "a~1b~0c".
    std::string escaped;
    for (char c : key) {
        escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    }
    return pointer + "/" + escaped;
}

std::string JsonSourceEditor::Child(const std::string& pointer, size_t index) {
    return pointer + "/" + std::to_string(index);
}

// Knows the original's values only: what an earlier edit added can't be found here. The table
// doesn't change after construction, so the returned reference stays good for the editor's
// lifetime.
const JsonSourceEditor::Node& JsonSourceEditor::Find(const std::string& pointer) const {
    auto found = _nodes.find(pointer);
    if (found == _nodes.end()) {
        throw std::logic_error(_file + ": no value at \"" + pointer + "\"");
    }
    return found->second;
}

void JsonSourceEditor::Replace(const std::string& pointer, const ordered_json& value) {
    const Node& node = Find(pointer);
    // The edit is recorded before the expected tree changes, so a refused overlap leaves that tree
    // as it was.
    AddEdit(node.begin, node.end - node.begin, Inline(value));
    _expected[ordered_json::json_pointer(pointer)] = value;
}

void JsonSourceEditor::SetMember(const std::string& objectPointer, const std::string& key, const ordered_json& value) {
    std::string member = Child(objectPointer, key);
    if (Has(member)) {
        Replace(member, value);
        return;
    }
    ordered_json& object = _expected[ordered_json::json_pointer(objectPointer)];
    if (!object.is_object()) {
        throw std::logic_error(_file + ": \"" + objectPointer + "\" is not an object");
    }
    Insert(Find(objectPointer), ordered_json(key).dump() + ": ", value);
    object[key] = value;
}

void JsonSourceEditor::AppendElement(const std::string& listPointer, const ordered_json& value) {
    ordered_json& list = _expected[ordered_json::json_pointer(listPointer)];
    if (!list.is_array()) {
        throw std::logic_error(_file + ": \"" + listPointer + "\" is not a list");
    }
    Insert(Find(listPointer), "", value);
    list.push_back(value);
}

// Works from the original's children, even after earlier insertions. Several additions to one
// container therefore land at the same offset, each with its own copy of the separator: adding 3
// and 4 to `[1, 2]` records ", 3" and ", 4" behind the 2.
void JsonSourceEditor::Insert(const Node& container, const std::string& keyText, const ordered_json& value) {
    if (container.children.empty()) {
        // With no entry to copy a layout from, the new one goes right behind the opening bracket:
        // `{}` becomes `{"a": 1}`.
        AddEdit(container.begin + 1, 0, keyText + Inline(value));
        return;
    }
    const Node& last = Find(container.children.back());
    // What stands between two neighbours (the comma and the line break and indentation after it, if any) is what
    // the new entry is set off by.
    std::string separator;
    if (container.children.size() >= 2) {
        const Node& before = Find(container.children[container.children.size() - 2]);
        separator = _text.substr(before.end, last.entryBegin - before.end);
    } else {
        // With a single entry there is no comma to copy, so the space between the bracket and that
        // entry stands in: a line break and four spaces give a comma, a line break and four
        // spaces. Without a line break it is plain ", ".
        std::string lead = _text.substr(container.begin + 1, last.entryBegin - container.begin - 1);
        separator = lead.find('\n') != std::string::npos ? "," + lead : ", ";
    }
    std::string rendered = Inline(value);
    std::string_view lastText(_text.data() + last.begin, last.end - last.begin);
    size_t lineBreak = separator.rfind('\n');
    // A neighbour written out one entry per line (a line break right after its bracket, as generated files have
    // them) is followed by a value written out the same way, indented as deep; hand-wrapped lines don't count.
    size_t firstEntry = lastText.find_first_not_of(" \t\r\n", 1);
    size_t innerBreak = lastText.find('\n');
    bool expanded = (lastText.front() == '{' || lastText.front() == '[') && innerBreak != std::string_view::npos &&
                    firstEntry != std::string_view::npos && innerBreak < firstEntry;
    if (lineBreak != std::string::npos && expanded && value.is_structured() && !value.empty()) {
        std::string indent = separator.substr(lineBreak + 1);
        size_t depth = firstEntry - (innerBreak + 1);
        // The step is how much deeper the neighbour's first inner line stands than the neighbour
        // itself: 6 columns inside an entry indented by 4 give 2. Where it stands no deeper, 1 is
        // used.
        int step = depth > indent.size() ? static_cast<int>(depth - indent.size()) : 1;
        char unit = lastText[innerBreak + 1] == '\t' ? '\t' : ' ';
        const std::string lineEnd = separator.find("\r\n") != std::string::npos ? "\r\n" : "\n";
        rendered.clear();
        // The writer escapes line breaks inside strings, so each '\n' met here is one of layout.
        // The indentation is added after it because the writer counts from column 0.
        for (char c : value.dump(step, unit)) {
            if (c == '\n') {
                rendered += lineEnd + indent;
            } else {
                rendered += c;
            }
        }
    }
    // Placed directly behind the last value, so the line break and indentation before the closing
    // bracket stay where they are.
    AddEdit(last.end, 0, separator + keyText + rendered);
}

void JsonSourceEditor::AddEdit(size_t at, size_t length, std::string text) {
    // Two replacements clash when their ranges share a byte, an insertion clashes only strictly
    // inside a replaced range, and two insertions don't clash at all. With bytes 10 to 14
    // replaced, an insertion at 12 is refused but one at 15 is fine, which allows replacing a
    // list's last element and appending after it.
    for (const Edit& other : _edits) {
        bool overlaps = length > 0 && other.length > 0 ? at < other.at + other.length && other.at < at + length
                        : length == 0                  ? other.at < at && at < other.at + other.length
                                                       : at < other.at && other.at < at + length;
        if (overlaps) {
            throw std::logic_error(_file + ": two edits of the same text at byte " + std::to_string(at));
        }
    }
    _edits.push_back({at, length, std::move(text)});
}

std::string JsonSourceEditor::Result() const {
    // Pointers are sorted rather than the edits, so the method stays const and can be called again
    // after further edits.
    std::vector<const Edit*> ordered;
    for (const Edit& edit : _edits) {
        ordered.push_back(&edit);
    }
    // Insertions at one place keep the order they were asked for in.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Edit* a, const Edit* b) { return a->at < b->at; });
    std::string result;
    size_t copied = 0;
    for (const Edit* edit : ordered) {
        // Copies the original up to the edit, then skips the bytes it replaces. Replacing the 2 in
        // `[1, 2]` by 5 copies `[1, `, adds `5`, moves `copied` from 4 to 5 and leaves `]` for the
        // final append.
        result.append(_text, copied, edit->at - copied);
        result += edit->text;
        copied = edit->at + edit->length;
    }
    result.append(_text, copied, std::string::npos);

    ordered_json reread;
    try {
        reread = ordered_json::parse(result);
    } catch (const std::exception& error) {
        throw engine::GameError(_file + ": the edited text doesn't read back (" + error.what() +
                                "); the file is left as it was");
    }
    if (reread != _expected) {
        throw engine::GameError(_file +
                                ": the edited text reads back differently from what was asked; the file is "
                                "left as it was");
    }
    return result;
}

}  // namespace clamber
