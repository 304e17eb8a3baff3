#pragma once

#include <nlohmann/json.hpp>

#include "engine/serialization/NrbfRecord.h"
#include "engine/serialization/SurrogateSelector.h"

namespace clamber {

// A save record as JSON: an object of its fields by name, lists as arrays, null strings as null, enumerations as
// their numbers, dates as {"iso": "...", "ticks": N, "kind": "Local"}, engine value types as objects of their
// surrogate members.
nlohmann::ordered_json RecordToJson(const engine::nrbf::Descriptor& type, const void* record,
                                    const engine::SurrogateSelector& surrogates);

// The reverse. Fields left out keep their defaults; an unknown field, a value of the wrong kind or out of range
// throws engine::GameError naming the field. A date needs "ticks" (with an optional "kind") or "iso".
void RecordFromJson(const nlohmann::ordered_json& json, const engine::nrbf::Descriptor& type, void* record,
                    const engine::SurrogateSelector& surrogates);

}  // namespace clamber
