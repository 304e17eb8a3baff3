/*
 * Turns parsed JSON into typed fields, and a mismatch into a LoadError that says where it is. A
 * reader keeps a stack of frames, from the root node down to the value being read: BeginField()
 * and BeginElement() push, their End calls pop, and the Value() methods read the top one through
 * Current(). The same stack gives Fail() its path and remembers which keys were asked for, so
 * leftovers can be rejected before a frame goes. ReadJsonFile() supplies the parsed text, trying a
 * second time when a number is too large for the parser.
 */
#include "engine/data/JsonFieldReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string_view>

#include <glm/trigonometric.hpp>

#include "engine/data/LoadError.h"
#include "engine/data/TypeRegistry.h"

namespace engine {
namespace {

std::string KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a bool";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "a list";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

// Within a float's range: a double beyond it would become infinity on the way into a float field.
bool FitsAFloat(const nlohmann::json& number) {
    // Integers need no test: the largest uint64, about 1.8e19, is far below a float's limit of
    // about 3.4e38.
    if (!number.is_number_float()) {
        return true;
    }
    double value = number.get<double>();
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// A number as a message shows it.
std::string NumberText(const nlohmann::json& number) {
    return FitsAFloat(number) ? number.dump() : "a number out of range";
}

// nlohmann's parser gives up at a number beyond a double's range, with a message that names no field. Such a
// token is rewritten in place as a number that is still beyond a float's range, padded to the same length so
// that later positions stay true; the field that gets it then reports a number out of range like any other.
bool RewriteOverflowingNumbers(std::string& text) {
    bool rewrote = false;
    bool inString = false;
    // The text may still be malformed at this point, so the scan just tells strings from the rest:
    // digits inside a string must stay as they are.
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' ||
                                     text[end] == 'e' || text[end] == 'E' || text[end] == '+' || text[end] == '-')) {
            ++end;
        }
        std::string token = text.substr(i, end - i);
        double value = std::strtod(token.c_str(), nullptr);
        // "1e99999" becomes "1e308" and two spaces, "-1e400" becomes "-1e308". Both parse as
        // finite doubles, and FitsAFloat() turns them down later.
        std::string_view stand = value < 0 ? "-1e308" : "1e308";
        // Only a token of at least five characters can leave a double's range, so the stand-in always fits.
        if (std::isinf(value) && token.size() >= stand.size()) {
            text.replace(i, stand.size(), stand);
            std::fill(text.begin() + static_cast<ptrdiff_t>(i + stand.size()),
                      text.begin() + static_cast<ptrdiff_t>(end), ' ');
            rewrote = true;
        }
        i = end - 1;
    }
    return rewrote;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

// Keeps a pointer to the node, not a copy, so the JSON must outlive the reader. The first frame
// stands for the node itself with `owner` as its label, so Current() works before a field is
// begun.
JsonFieldReader::JsonFieldReader(const nlohmann::json& node, std::string file, std::string where, std::string owner,
                                 ObjectLookup objects, IAssetResolver* assets)
    : _file(std::move(file)), _where(std::move(where)), _objects(std::move(objects)), _assets(assets) {
    _frames.push_back({&node, std::move(owner), {}});
}

// Joins the frame labels into the field path. Labels bring their own dot or brackets, so owner
// "transform" with field "position" reads "transform.position". Call it while the frames of the
// faulty value are still on the stack.
void JsonFieldReader::Fail(const std::string& problem) const {
    std::string path;
    for (const Frame& frame : _frames) {
        path += frame.label;
    }
    std::string where = _where;
    if (!path.empty()) {
        where += (where.empty() ? "" : ": ") + path;
    }
    throw LoadError(_file, where, problem);
}

// The list readers call this for each element without pushing a frame, so an error in one number
// names the whole field, not the axis or channel.
float JsonFieldReader::Number(const nlohmann::json& value) const {
    if (!value.is_number()) {
        Fail("expected a number, found " + KindOf(value));
    }
    if (!FitsAFloat(value)) {
        Fail("expected a number, found one out of range");
    }
    return value.get<float>();
}

void JsonFieldReader::Value(bool& value) {
    if (!Current().is_boolean()) {
        Fail("expected true or false, found " + KindOf(Current()));
    }
    value = Current().get<bool>();
}

void JsonFieldReader::Value(int32_t& value) {
    const auto& node = Current();
    if (!node.is_number_integer()) {
        Fail("expected a whole number, found " + (node.is_number() ? NumberText(node) : KindOf(node)));
    }
    // Unsigned values above the largest int64 would wrap on the way into one.
    bool wraps =
        node.is_number_unsigned() && node.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // 18446744073709551615 comes out as -1 here, which would pass the range test below; `wraps` is
    // what stops it.
    auto wide = node.get<int64_t>();
    if (wraps || wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        Fail("number " + node.dump() + " is out of range");
    }
    value = static_cast<int32_t>(wide);
}

void JsonFieldReader::Value(float& value) {
    value = Number(Current());
}

void JsonFieldReader::Value(std::string& value) {
    if (!Current().is_string()) {
        Fail("expected a string, found " + KindOf(Current()));
    }
    value = Current().get<std::string>();
}

void JsonFieldReader::Value(glm::vec2& value) {
    const auto& node = Current();
    if (!node.is_array() || node.size() != 2) {
        Fail("expected [x, y], found " + KindOf(node));
    }
    value = {Number(node[0]), Number(node[1])};
}

void JsonFieldReader::Value(glm::vec3& value) {
    const auto& node = Current();
    if (!node.is_array() || (node.size() != 2 && node.size() != 3)) {
        Fail("expected [x, y, z], found " + KindOf(node));
    }
    value = {Number(node[0]), Number(node[1]), node.size() == 3 ? Number(node[2]) : 0.0f};
}

void JsonFieldReader::Value(Color& value) {
    const auto& node = Current();
    if (node.is_string()) {
        std::string text = node.get<std::string>();
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
            Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
        }
        // Alpha stays 1 unless a fourth pair of digits replaces it. "#FF8000" gives 255/255 = 1,
        // then 8 * 16 + 0 = 128 and 128/255, about 0.5, then 0, with alpha 1.
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 0; i + 1 < text.size(); i += 2) {
            int high = HexDigit(text[i + 1]);
            int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) {
                Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
            }
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        value = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    if (!node.is_array() || (node.size() != 3 && node.size() != 4)) {
        Fail("expected a colour \"#RRGGBB\" or [r, g, b, a], found " + KindOf(node));
    }
    // List channels are taken as written, with no division by 255 and no clamping: 1 here equals
    // FF in the string form.
    value = {Number(node[0]), Number(node[1]), Number(node[2]), node.size() == 4 ? Number(node[3]) : 1.0f};
}

void JsonFieldReader::Rotation(glm::quat& value) {
    const auto& node = Current();
    glm::vec3 degrees(0.0f);
    if (node.is_number()) {
        // A lone number turns about z, so 90 means the same as [0, 0, 90].
        degrees.z = Number(node);
    } else if (node.is_array() && node.size() == 3) {
        degrees = {Number(node[0]), Number(node[1]), Number(node[2])};
    } else {
        Fail("expected a rotation in degrees (a number or [x, y, z]), found " + KindOf(node));
    }
    value = glm::quat(glm::radians(degrees));
}

void JsonFieldReader::Enum(int32_t& raw, std::span<const EnumName> names, std::string_view typeName) {
    const auto& node = Current();
    if (!node.is_string()) {
        Fail("expected a name of " + std::string(typeName) + ", found " + KindOf(node));
    }
    std::string text = node.get<std::string>();
    std::string known;
    // Names are compared exactly, case included. Those passed over are gathered on the way, so a
    // miss can list the full set; `raw` is written only on a match.
    for (const EnumName& entry : names) {
        if (entry.name == text) {
            raw = entry.value;
            return;
        }
        known += (known.empty() ? "" : ", ") + std::string(entry.name);
    }
    Fail("unknown " + std::string(typeName) + " \"" + text + "\" (known: " + known + ")");
}

// Steps into a key if the object has it. On false no frame was pushed, so EndField() may be called
// only after true.
bool JsonFieldReader::BeginField(std::string_view name) {
    Frame& frame = _frames.back();
    if (!frame.node->is_object()) {
        Fail("expected an object, found " + KindOf(*frame.node));
    }
    auto found = frame.node->find(name);
    if (found == frame.node->end()) {
        return false;
    }
    // Noted before the push, since growing _frames can move the frames and leave `frame` dangling.
    frame.consumed.emplace_back(name);
    _frames.push_back({&*found, "." + std::string(name), {}});
    return true;
}

void JsonFieldReader::EndField() {
    _frames.pop_back();
}

// Pushes no frame: the record is the value already on top, put there by BeginField() or
// BeginElement(), or the root.
void JsonFieldReader::BeginRecord() {
    if (!Current().is_object()) {
        Fail("expected an object, found " + KindOf(Current()));
    }
}

// Must run before the record's frame is popped, because the check uses the consumed keys of the
// top frame.
void JsonFieldReader::EndRecord() {
    RejectUnknownKeys({});
}

// The caller's current size is ignored; the file's list decides. The returned count bounds the
// indices for BeginElement(), which doesn't check them.
size_t JsonFieldReader::BeginList(size_t) {
    if (!Current().is_array()) {
        Fail("expected a list, found " + KindOf(Current()));
    }
    return Current().size();
}

void JsonFieldReader::BeginElement(size_t index) {
    const nlohmann::json& element = Current()[index];
    std::string label = "[";
    label.append(std::to_string(index)).push_back(']');
    _frames.push_back({&element, std::move(label), {}});
}

void JsonFieldReader::EndElement() {
    _frames.pop_back();
}

void JsonFieldReader::EndList() {}

// Does the part both reference kinds share. A reader without a lookup fails like a path that leads
// nowhere, so the result is not null.
GameObject* JsonFieldReader::ResolveObject(const nlohmann::json& reference) {
    auto ref = reference.find("ref");
    if (ref == reference.end() || !ref->is_string()) {
        Fail("expected a reference {\"ref\": \"id/path\"}");
    }
    std::string path = ref->get<std::string>();
    GameObject* object = _objects ? _objects(path) : nullptr;
    if (object == nullptr) {
        Fail("dangling reference \"" + path + "\"");
    }
    return object;
}

void JsonFieldReader::ObjectReference(GameObject*& target) {
    const auto& node = Current();
    if (node.is_null()) {
        target = nullptr;
        return;
    }
    if (!node.is_object()) {
        Fail("expected a reference {\"ref\": \"id/path\"}, found " + KindOf(node));
    }
    target = ResolveObject(node);
    // Set by hand because "ref" wasn't read through BeginField(). A "component" key isn't listed,
    // so on a plain object reference it is an unknown field.
    _frames.back().consumed = {"ref"};
    RejectUnknownKeys({});
}

// Finds the object, then the first of its components that fits the field's type and, if the
// reference has a "component" key, also answers to that name. With several that fit, the earliest
// in components() wins.
void JsonFieldReader::ComponentReference(Component*& target, const ReferenceType<Component>& type) {
    const auto& node = Current();
    if (node.is_null()) {
        target = nullptr;
        return;
    }
    if (!node.is_object()) {
        Fail("expected a reference {\"ref\": \"id/path\", \"component\": \"Type\"}, found " + KindOf(node));
    }
    GameObject* object = ResolveObject(node);
    std::string wanted;
    if (auto name = node.find("component"); name != node.end()) {
        if (!name->is_string()) {
            Fail("\"component\" must be a type name");
        }
        wanted = name->get<std::string>();
    }
    _frames.back().consumed = {"ref", "component"};
    RejectUnknownKeys({});
    const TypeRegistry& registry = TypeRegistry::Current();
    for (const auto& component : object->components()) {
        if (type.matches(component.get()) && (wanted.empty() || registry.Answers(*component, wanted))) {
            target = component.get();
            return;
        }
    }
    Fail("dangling reference \"" + node["ref"].get<std::string>() + "\": it has no " +
         (wanted.empty() ? std::string(type.typeName) : wanted));
}

void JsonFieldReader::AssetReference(std::shared_ptr<Asset>& target, const ReferenceType<Asset>& type) {
    const auto& node = Current();
    if (node.is_null()) {
        target = nullptr;
        return;
    }
    auto address = node.is_object() ? node.find("asset") : node.end();
    if (!node.is_object() || address == node.end() || !address->is_string()) {
        Fail("expected an asset reference {\"asset\": \"address\"}, found " + KindOf(node));
    }
    _frames.back().consumed = {"asset"};
    RejectUnknownKeys({});
    std::string text = address->get<std::string>();
    IAssetResolver* resolver = _assets != nullptr ? _assets : IAssetResolver::TryCurrent();
    if (resolver == nullptr) {
        Fail("can't load asset \"" + text + "\": no content catalogue is loaded");
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = resolver->LoadAsset(text);
    } catch (const GameError& error) {
        // Goes through Fail() so that the message starts with the file and field that wanted the
        // asset.
        Fail(error.what());
    }
    if (!type.matches(asset.get())) {
        Fail("asset \"" + text + "\" is not a " + std::string(type.typeName));
    }
    target = std::move(asset);
}

void JsonFieldReader::RejectUnknownKeys(std::initializer_list<std::string_view> ignored) {
    const Frame& frame = _frames.back();
    if (!frame.node->is_object()) {
        return;
    }
    for (const auto& [key, value] : frame.node->items()) {
        bool known = std::find(frame.consumed.begin(), frame.consumed.end(), key) != frame.consumed.end() ||
                     std::find(ignored.begin(), ignored.end(), key) != ignored.end();
        if (!known) {
            // Pushed just so that the path ends with the offending key; Fail() throws, so nothing
            // pops it.
            _frames.push_back({&value, "." + key, {}});
            Fail("unknown field");
        }
    }
}

nlohmann::json ReadJsonFile(const std::string& path) {
    // A folder opens as a stream that reads nothing, which would pass for malformed JSON.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw LoadError(path, "", "expected a file, found a folder");
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw LoadError(path, "", "can't open the file");
    }
    std::stringstream text;
    text << stream.rdbuf();
    std::string content = text.str();
    try {
        // The inner try deals with overflow alone. A parser exception from its handler, by the
        // rethrow or the second parse, still reaches the outer handlers and becomes a LoadError.
        try {
            return nlohmann::json::parse(content);
        } catch (const nlohmann::json::out_of_range&) {
            if (!RewriteOverflowingNumbers(content)) {
                throw;
            }
            return nlohmann::json::parse(content);
        }
    } catch (const nlohmann::json::parse_error& error) {
        // Turn the byte offset into a line and column a designer can find.
        size_t offset = std::min<size_t>(error.byte, content.size());
        size_t line = 1;
        size_t column = 1;
        for (size_t i = 0; i + 1 < offset; ++i) {
            if (content[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = error.what();
        // Drops the library's own prefix, whose position would repeat the one given here.
        auto detail = what.find("syntax error");
        throw LoadError(path, "",
                        "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                            (detail != std::string::npos ? what.substr(detail) : what));
    } catch (const nlohmann::json::exception& error) {
        throw LoadError(path, "", std::string("malformed JSON: ") + error.what());
    }
}

}  // namespace engine
