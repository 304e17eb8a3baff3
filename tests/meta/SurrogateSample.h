#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/data/Color.h"
#include "engine/serialization/NrbfRecord.h"

namespace clamber::testing {

// No save record holds an engine value type yet; these carry them, as the reference program's records of the same
// names do, so that the surrogates are checked against the standard reader and writer.
struct SurrogateSample {
    glm::vec2 Position{};
    glm::vec3 Scale{};
    glm::vec4 Bounds{};
    engine::Color Tint{};
    glm::quat Rotation{1, 0, 0, 0};
    std::vector<glm::vec2> Path;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"SurrogateSample"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"Position", &SurrogateSample::Position},
                          engine::NrbfField{"Scale", &SurrogateSample::Scale},
                          engine::NrbfField{"Bounds", &SurrogateSample::Bounds},
                          engine::NrbfField{"Tint", &SurrogateSample::Tint},
                          engine::NrbfField{"Rotation", &SurrogateSample::Rotation},
                          engine::NrbfField{"Path", &SurrogateSample::Path}};
    }
};

// Engine values inside a list only.
struct SurrogatePath {
    std::optional<std::string> Name;
    std::vector<glm::vec2> Points;

    static constexpr engine::NrbfRecordInfo kNrbfInfo{"SurrogatePath"};
    static constexpr auto NrbfFields() {
        return std::tuple{engine::NrbfField{"Name", &SurrogatePath::Name},
                          engine::NrbfField{"Points", &SurrogatePath::Points}};
    }
};

}  // namespace clamber::testing
