#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/data/Color.h"
#include "engine/data/DataAsset.h"
#include "engine/data/FieldBinder.h"

namespace clamber {

// One colour of a shading ramp: the colour of normals that face the light by `_facing`, the cosine of the
// angle between them (1 towards the light, 0 across it, -1 away from it).
struct ShadingStop {
    float _facing = 0.0f;
    engine::Color _color = engine::Color::White();

    void Bind(engine::FieldBinder& binder) {
        binder.Field("_facing", _facing);
        binder.Field("_color", _color);
    }
};

// A palette for generated grounds and tubes: every vertex takes the ramp's colour at how much its normal faces
// `_light`, blended between the two stops around it and held beyond the first and the last. Tops lit, sides in
// the middle, undersides in shade; a stop close to 1 paints a rim (grass, a snow cap) where a form has normals
// pointing straight at the light. Without stops it is the generator's own green two-tone.
class SurfaceShading : public engine::DataAsset {
public:
    SurfaceShading();
    SurfaceShading(glm::vec3 light, std::vector<ShadingStop> stops);

    void Bind(engine::FieldBinder& binder) override;
    void OnLoaded() override;

    engine::Color Shade(glm::vec3 normal) const;

    // Towards the light, unit length.
    glm::vec3 Light() const { return _light; }
    const std::vector<ShadingStop>& Stops() const { return _stops; }

private:
    glm::vec3 _light{0.0f, 1.0f, 0.0f};
    std::vector<ShadingStop> _stops;
};

}  // namespace clamber
