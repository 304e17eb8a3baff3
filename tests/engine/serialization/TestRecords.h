/*
 * Defines the records that the serialization tests encode and decode. Each one describes itself
 * through kNrbfInfo, its type name in the stream, and NrbfFields, which ties member names to C++
 * members; the defaulted comparisons let a test check a whole record at once. The hand-built
 * streams repeat these names as literals, so renaming a type or member here means changing them
 * too.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/serialization/DateTime.h"
#include "engine/serialization/NrbfRecord.h"

namespace engine::testing {

enum class Mood : int32_t { Calm = 0, Angry = 1 };
// The parameter is unnamed because its value plays no part: the name belongs to the type. An
// enumeration cannot hold a static kNrbfInfo as the structs do.
constexpr std::string_view NrbfTypeName(Mood) {
    return "Owner+Mood";
}

struct Point {
    int32_t X = 0;
    int32_t Y = 0;

    // Marked as a value type, unlike the other records here, which leave the kind at its default.
    static constexpr NrbfRecordInfo kNrbfInfo{"Point", NrbfKind::ValueType};
    static constexpr auto NrbfFields() { return std::tuple{NrbfField{"X", &Point::X}, NrbfField{"Y", &Point::Y}}; }
    bool operator==(const Point&) const = default;
};

struct Item {
    // Optional, so a null name stays distinct from an empty one.
    std::optional<std::string> Name;
    int32_t Count = 0;

    static constexpr NrbfRecordInfo kNrbfInfo{"Owner+Item"};
    static constexpr auto NrbfFields() {
        return std::tuple{NrbfField{"Name", &Item::Name}, NrbfField{"Count", &Item::Count}};
    }
    bool operator==(const Item&) const = default;
};

// One field of every kind the codec knows.
struct Sample {
    int32_t Number = 0;
    bool Flag = false;
    float Ratio = 0;
    DateTime When;
    std::optional<std::string> Title;
    std::string Code;
    Mood Feeling = Mood::Calm;
    Point Where;
    Item Thing;
    std::vector<int32_t> Numbers;
    std::vector<std::string> Names;
    std::vector<std::optional<std::string>> Notes;
    std::vector<Item> Items;
    std::vector<Mood> Moods;
    std::vector<Point> Points;
    std::vector<DateTime> Dates;

    static constexpr NrbfRecordInfo kNrbfInfo{"Owner+Sample"};
    static constexpr auto NrbfFields() {
        return std::tuple{NrbfField{"Number", &Sample::Number},   NrbfField{"Flag", &Sample::Flag},
                          NrbfField{"Ratio", &Sample::Ratio},     NrbfField{"When", &Sample::When},
                          NrbfField{"Title", &Sample::Title},     NrbfField{"Code", &Sample::Code},
                          NrbfField{"Feeling", &Sample::Feeling}, NrbfField{"Where", &Sample::Where},
                          NrbfField{"Thing", &Sample::Thing},     NrbfField{"Numbers", &Sample::Numbers},
                          NrbfField{"Names", &Sample::Names},     NrbfField{"Notes", &Sample::Notes},
                          NrbfField{"Items", &Sample::Items},     NrbfField{"Moods", &Sample::Moods},
                          NrbfField{"Points", &Sample::Points},   NrbfField{"Dates", &Sample::Dates}};
    }
    // Compares Ratio as a float: -0 equals 0 and NaN equals nothing, so tests of those values need
    // their own checks.
    bool operator==(const Sample&) const = default;
};

// A small record for hand-built streams.
struct Small {
    // Not zero, so that a member missing from the stream (7 remains) can be told from one read as
    // 0.
    int32_t Number = 7;
    std::optional<std::string> Title;
    std::vector<int32_t> Numbers;
    Item Thing;

    static constexpr NrbfRecordInfo kNrbfInfo{"Owner+Small"};
    static constexpr auto NrbfFields() {
        return std::tuple{NrbfField{"Number", &Small::Number}, NrbfField{"Title", &Small::Title},
                          NrbfField{"Numbers", &Small::Numbers}, NrbfField{"Thing", &Small::Thing}};
    }
    bool operator==(const Small&) const = default;
};

// A constant, so that a stream built by hand and one from the encoder can carry the same library
// name byte for byte.
inline constexpr std::string_view kLibrary = "Game, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

}  // namespace engine::testing
