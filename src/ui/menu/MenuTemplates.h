#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"
#include "engine/data/SceneTemplate.h"

namespace clamber {

// Builds a copy of a list's element template under `parent`, at scale 1, and hands out the element's
// component. `field` names the template's field ("RoadmapScreen._levelCardTemplate") for the error of a
// template whose root lacks the component.
class MenuTemplates {
public:
    template <class T>
    static T& Instantiate(const engine::SceneTemplate& original, engine::Transform* parent, std::string_view field) {
        engine::GameObject& object = engine::Instantiate(original, parent);
        object.transform().SetLocalScale(glm::vec3(1.0f));
        T* element = object.GetComponent<T>();
        if (element == nullptr) {
            engine::Destroy(object);
            throw engine::GameError(
                fmt::format("{}: {}: the template's root has no {}", original.file(), field, engine::TypeName<T>()));
        }
        return *element;
    }
};

}  // namespace clamber
