#pragma once

#include <memory>
#include <string>

#include "engine/data/Color.h"
#include "engine/data/DataAsset.h"
#include "engine/data/SceneTemplate.h"
#include "engine/render/Image.h"

namespace clamber {

// What a skin dresses the character in: the body and boots art with their tints, and the trails it leaves.
// Skins are compared by Id.
class PlayerSkin : public engine::DataAsset {
public:
    const std::string& Id() const { return _id; }
    const std::shared_ptr<engine::Image>& BodyMesh() const { return _bodyMesh; }
    const engine::Color& BodyMaterial() const { return _bodyMaterial; }
    const std::shared_ptr<engine::Image>& BootsMesh() const { return _bootsMesh; }
    const engine::Color& BootsMaterial() const { return _bootsMaterial; }
    // Either may be none.
    const std::shared_ptr<engine::SceneTemplate>& Trail() const { return _trail; }
    const std::shared_ptr<engine::SceneTemplate>& CentralTrail() const { return _centralTrail; }

    void Bind(engine::FieldBinder& binder) override;

private:
    std::string _id;
    std::shared_ptr<engine::Image> _bodyMesh;
    std::shared_ptr<engine::Image> _bootsMesh;
    engine::Color _bodyMaterial = engine::Color::White();
    engine::Color _bootsMaterial = engine::Color::White();
    std::shared_ptr<engine::SceneTemplate> _trail;
    std::shared_ptr<engine::SceneTemplate> _centralTrail;
};

}  // namespace clamber
