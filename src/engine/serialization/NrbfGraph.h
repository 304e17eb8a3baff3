#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfFormat.h"
#include "engine/serialization/NrbfRecord.h"
#include "engine/serialization/SurrogateSelector.h"

namespace engine::nrbf {

// A stream's objects as parsed, before anything is mapped to a C++ type. Names, strings and primitive array data
// are views into the input, which must outlive the graph.

struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive, PrimitiveArray
    std::string_view className{};                   // SystemClass, Class
};

struct ClassInfo {
    std::string_view name;
    uint32_t firstMember = 0;  // into Graph::memberNames and Graph::memberTypes
    uint32_t memberCount = 0;
};

struct Value {
    // Reference exists only while parsing: ParseNrbf turns every one into an Object.
    enum class Kind : uint8_t { Null, NullRun, Primitive, Object, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    uint32_t index = 0;  // Object: index into Graph::objects; NullRun: how many nulls; Reference: its offset
    uint64_t bits = 0;   // Primitive: the value's bits, zero-extended (Char and Decimal keep none); Reference: id
};

struct Object {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, ValueArray };
    Kind kind = Kind::Class;
    int32_t id = 0;
    size_t offset = 0;  // where its record starts
    // Class: its metadata; members are values[first, first + count).
    uint32_t classInfo = 0;
    uint32_t first = 0;
    uint32_t count = 0;
    // String: the text as written, not necessarily well-formed UTF-8 (names are). PrimitiveArray: the elements' raw
    // bytes (empty for Char and Decimal elements).
    std::string_view text{};
    // Arrays: shape and element type. A ValueArray's elements are values[first, first + count), where a NullRun
    // stands for several elements.
    BinaryArrayType arrayType = BinaryArrayType::Single;
    int32_t rank = 1;
    int64_t length = 0;  // total element count
    MemberType elementType{};
};

struct Graph {
    std::vector<Object> objects;
    std::vector<Value> values;
    std::vector<ClassInfo> classes;
    std::vector<std::string_view> memberNames;
    std::vector<MemberType> memberTypes;
    uint32_t root = 0;
};

// Parses a whole stream: header, records, message end, nothing after it. Every reference is resolved (values of
// kind Object only), ids are unique, lengths fit the input. Throws DecodeError.
Graph ParseNrbf(std::span<const uint8_t> bytes);

// Maps a parsed stream's root onto a record of `type` (see Nrbf.h). `inputSize` bounds what may be built.
void MapNrbf(const Graph& graph, size_t inputSize, const Descriptor& type, void* record,
             const SurrogateSelector* surrogates, NrbfRepairs* repairs = nullptr);

}  // namespace engine::nrbf
