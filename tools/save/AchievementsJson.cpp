/*
 * Converts the achievements record to JSON and back, keeping a missing record, a record with a
 * null list and a record with a list apart. Reading is strict about what is there: an unknown
 * field or a wrong type throws engine::GameError with the path of the field. It is lenient about
 * what isn't: an absent field keeps the default of its data type.
 */
#include "AchievementsJson.h"

#include <limits>
#include <string>

#include "engine/core/GameError.h"

namespace clamber {
namespace {

using json = nlohmann::ordered_json;

[[noreturn]] void Refuse(const std::string& field, const std::string& problem) {
    throw engine::GameError(field + ": " + problem);
}

// Refuses unknown fields but not missing ones. An empty `field` stands for the top level;
// otherwise it prefixes the name, as in "Achievements[2].Foo: no such field in the record".
void RequireObject(const json& value, const std::string& field, std::initializer_list<const char*> fields) {
    if (!value.is_object()) {
        Refuse(field.empty() ? "the record" : field, "expected an object");
    }
    for (const auto& [name, member] : value.items()) {
        bool known = false;
        for (const char* expected : fields) {
            known = known || name == expected;
        }
        if (!known) {
            Refuse(field.empty() ? name : field + "." + name, "no such field in the record");
        }
    }
}

AchievementData DataFromJson(const json& value, const std::string& field) {
    RequireObject(value, field, {"Id", "Progress"});
    AchievementData data;
    if (auto id = value.find("Id"); id != value.end() && !id->is_null()) {
        if (!id->is_string()) {
            Refuse(field + ".Id", "expected a string or null");
        }
        data.Id = id->get<std::string>();
    }
    if (auto progress = value.find("Progress"); progress != value.end()) {
        // Numbers written with a fraction are refused even when whole, such as 5.0.
        if (!progress->is_number_integer()) {
            Refuse(field + ".Progress", "expected a whole number");
        }
        // Tested before the conversion, because get<int32_t> narrows without complaint; 2147483648
        // is refused here.
        if (*progress < std::numeric_limits<int32_t>::min() || *progress > std::numeric_limits<int32_t>::max()) {
            Refuse(field + ".Progress", "out of the 32-bit range");
        }
        data.Progress = progress->get<int32_t>();
    }
    return data;
}

}  // namespace

nlohmann::ordered_json AchievementsToJson(const std::optional<AchievementsProgressData>& data) {
    if (!data) {
        return nullptr;
    }
    json record = json::object();
    if (!data->Achievements) {
        record["Achievements"] = nullptr;
        return record;
    }
    json list = json::array();
    for (const AchievementData& achievement : *data->Achievements) {
        // Both branches are wrapped in json because the conditional needs one common type.
        json id = achievement.Id ? json(*achievement.Id) : json(nullptr);
        list.push_back(json{{"Id", id}, {"Progress", achievement.Progress}});
    }
    record["Achievements"] = std::move(list);
    return record;
}

std::optional<AchievementsProgressData> AchievementsFromJson(const nlohmann::ordered_json& json) {
    if (json.is_null()) {
        return std::nullopt;
    }
    RequireObject(json, "", {"Achievements"});
    AchievementsProgressData data;
    auto list = json.find("Achievements");
    if (list == json.end()) {
        // An absent list keeps the default of AchievementsProgressData, while an explicit null
        // below clears the list.
        return data;
    }
    if (list->is_null()) {
        data.Achievements.reset();
        return data;
    }
    if (!list->is_array()) {
        Refuse("Achievements", "expected a list or null");
    }
    for (size_t i = 0; i < list->size(); ++i) {
        // Appends through the optional without creating a list, so it relies on a default
        // AchievementsProgressData already holding one. The index goes into the path to show which
        // entry was refused.
        data.Achievements->push_back(DataFromJson((*list)[i], "Achievements[" + std::to_string(i) + "]"));
    }
    return data;
}

}  // namespace clamber
