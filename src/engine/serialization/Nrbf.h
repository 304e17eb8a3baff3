#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialization/NrbfRecord.h"
#include "engine/serialization/SurrogateSelector.h"

// Save records to and from .NET Remoting Binary Format [MS-NRBF] streams.
//
// The writer produces what the runtime's own writer produces for the same object graph: the header, library
// records as they are first needed, the root record and then every object it refers to in the order they were
// first referred to; class records describe their members' names and types once and are reused by id; records of
// value types (and enumerations, and surrogate values) are written inline; equal strings are written once and
// referred to; lists are the runtime's generic list with an exactly sized array, and every empty list of one
// element type shares one empty array.
//
// The reader accepts any stream of the same shapes the format allows, in any order and with any sharing, and maps
// it onto the record by type and member names: a member the record lacks is skipped, a field the stream lacks
// keeps its default, a null list reads as empty and a null nested record as its default, and an enumeration may be
// written as its underlying Int32. A null where the record can hold none (a list element other than a string) is
// an error. Two slips of other writers that would otherwise lose a whole save are repaired and reported: a null
// element of a list of strings is dropped, and ill-formed UTF-8 in a string value becomes U+FFFD. It builds nothing
// but the record, checks every length against the input, bounds nesting and the size of what it builds, and fails
// with DecodeError saying what is wrong and where.
namespace engine {

// What a read repaired, one line each ("Items[2]: null element dropped from a list of strings (at byte 140)").
// A read given none logs each repair as a warning.
using NrbfRepairs = std::vector<std::string>;

struct NrbfWriteOptions {
    // The library record named for save records and their enumerations (the game's code module).
    std::string_view recordLibrary;
    // Needed when a record holds a surrogate value type.
    const SurrogateSelector* surrogates = nullptr;
};

namespace nrbf {

std::string Encode(const Descriptor& type, const void* record, const NrbfWriteOptions& options);
void Decode(std::span<const uint8_t> bytes, const Descriptor& type, void* record, const SurrogateSelector* surrogates,
            NrbfRepairs* repairs = nullptr);

}  // namespace nrbf

template <NrbfRecord T>
std::string NrbfEncode(const T& record, const NrbfWriteOptions& options) {
    return nrbf::Encode(nrbf::DescriptorOf<T>(), &record, options);
}

template <NrbfRecord T>
T NrbfDecode(std::span<const uint8_t> bytes, const SurrogateSelector* surrogates = nullptr,
             NrbfRepairs* repairs = nullptr) {
    T record{};
    nrbf::Decode(bytes, nrbf::DescriptorOf<T>(), &record, surrogates, repairs);
    return record;
}

inline std::span<const uint8_t> AsBytes(std::string_view bytes) {
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace engine
